#pragma once
// Named tolerances for the astronomy tests.
namespace korvalis::test {

inline constexpr double arcsecond = 1.0 / 3600;           // degrees
inline constexpr double arcminute = 1.0 / 60;             // degrees
inline constexpr double one_second_of_time = 1.0 / 3600;  // hours
inline constexpr double one_minute_of_time = 1.0 / 60;    // hours
// Half a unit of the last decimal a reference value is quoted to.
inline constexpr double four_decimals = 0.5e-4;
inline constexpr double five_decimals = 0.5e-5;
inline constexpr double six_decimals = 0.5e-6;
inline constexpr double seven_decimals = 0.5e-7;
// Rounding of a double after a few operations.
inline constexpr double rounding = 1e-12;

}  // namespace korvalis::test
