#pragma once
// Named tolerances of the star tests.
namespace korvalis::star_test {

inline constexpr double arcsecond = 1.0 / 3600.0;          // degrees
inline constexpr double time_second = 1.0 / 3600.0;        // hours
inline constexpr double milliarcsecond = arcsecond / 1000.0;
inline constexpr double hundredth = 0.005;                 // half the last digit of two decimals

}  // namespace korvalis::star_test
