/*
 * Derives Greenwich and local mean sidereal time from a Julian Date, and converts Julian Dates to
 * sidereal dates and back with a linear formula and its inverse.
 */
#include "timekeeping/sidereal_time.h"

#include "timekeeping/seconds_of_day.h"

#include <cmath>

namespace korvalis {
namespace {

constexpr double seconds_per_day = 86400.0;
constexpr double sidereal_per_solar = 1.00273790934;
constexpr double gsd_at_jd_zero = 0.671104312;

}  // namespace

double gmst_seconds_of(double jd) {
    // Julian days begin at noon, so 0h UT lies at .5: 2451545.0 gives 2451544.5 and s = 43200.
    const double j0 = std::floor(jd - 0.5) + 0.5;  // the preceding 0h UT
    const double s = (jd - j0) * seconds_per_day;
    const double t = (j0 - 2451545) / 36525;
    const double g0 = ((0.093104 - 6.2e-6 * t) * t + 8640184.812866) * t + 24110.54841;
    return normalize_seconds(g0 + sidereal_per_solar * s);
}

double lmst_seconds_of(double gmst_seconds, double longitude_degrees) {
    return normalize_seconds(gmst_seconds + 240 * longitude_degrees);
}

double gsd_from_jd(double jd) { return sidereal_per_solar * jd + gsd_at_jd_zero; }

double jd_from_gsd(double gsd) { return (gsd - gsd_at_jd_zero) / sidereal_per_solar; }

}  // namespace korvalis
