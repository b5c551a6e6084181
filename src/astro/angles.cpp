#include "astro/angles.h"

#include <cmath>

namespace korvalis {

namespace {
// Below this a cosine or a divisor is treated as zero.
constexpr double vanishing = 1e-20;
}  // namespace

double reduce_into_period(double x, double period) {
    double d = x - std::trunc(x / period) * period;
    while (d < 0) d += period;
    return d;
}

double normalize_hours(double hours) { return reduce_into_period(hours, 24.0); }
double normalize_degrees(double degrees) { return reduce_into_period(degrees, 360.0); }
double normalize_radians(double radians) { return reduce_into_period(radians, two_pi); }

double safe_arcsin(double x) {
    const double s = 1.0 - x * x;
    // The floor replaces the root itself, so |x| >= 1 lands on +-pi/2.
    const double divisor = s >= vanishing ? std::sqrt(s) : vanishing;
    return std::atan(x / divisor);
}

double safe_arccos(double x) { return half_pi - safe_arcsin(x); }

double full_circle_arctan(double y, double x) {
    if (x >= -vanishing && x <= vanishing) {
        if (y > 0) return half_pi;
        if (y < 0) return -half_pi;
        return 0.0;
    }
    if (x < 0) return std::atan(y / x) + pi;
    if (y >= 0) return std::atan(y / x);
    return std::atan(y / x) + two_pi;
}

}  // namespace korvalis
