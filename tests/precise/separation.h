#pragma once
// The angle between two places of date, in arcseconds, for the tests.
#include <cmath>

namespace korvalis::test {

inline double separation_arcseconds(double ra1_hours, double dec1_degrees, double ra2_hours, double dec2_degrees) {
    constexpr double degree = 3.14159265358979323846 / 180.0;
    const double a1 = ra1_hours * 15 * degree, d1 = dec1_degrees * degree;
    const double a2 = ra2_hours * 15 * degree, d2 = dec2_degrees * degree;
    const double x = std::cos(d1) * std::cos(a1) - std::cos(d2) * std::cos(a2);
    const double y = std::cos(d1) * std::sin(a1) - std::cos(d2) * std::sin(a2);
    const double z = std::sin(d1) - std::sin(d2);
    return 2.0 * std::asin(std::sqrt(x * x + y * y + z * z) / 2.0) / degree * 3600.0;
}

}  // namespace korvalis::test
