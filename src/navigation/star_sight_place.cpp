/*
 * Takes a star from its catalogue place to altitude and azimuth for an observer. The star is first
 * brought to its apparent place at the instant, then sidereal time and longitude give the hour
 * angle, and that gives the horizon position. Other bodies can join at horizon_place_of with an
 * apparent place of their own.
 */
#include "navigation/star_sight_place.h"

#include <cmath>

#include "astro/angles.h"
#include "stars/hour_angles.h"
#include "stars/target_reduction.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {
// Held in single precision, as the constant always has been.
constexpr double equation_of_equinoxes_seconds = static_cast<double>(-1.044f);
}  // namespace

double apparent_sidereal_time_of(double jd, double gmst_seconds) {
    // Julian centuries from the epoch J2000.0.
    const double t = (jd - 2451545.0) / 36525.0;
    const double node = 125.0445222 - 1934.1362608 * t + 0.002070833 * t * t + 0.000002222222 * t * t * t;
    return reduce_into_period(gmst_seconds + equation_of_equinoxes_seconds * std::sin(node * degrees_to_radians),
                              86400.0);
}

HorizonPosition horizon_place_of(double right_ascension, double declination, double jd, double longitude,
                                 double latitude) {
    // Sidereal seconds per degree are 86400 / 360 = 240, so 15 degrees east adds 3600. The sum is
    // not reduced to one day here.
    const double local_sidereal = apparent_sidereal_time_of(jd, gmst_seconds_of(jd)) + 240.0 * longitude;
    // A new cache for each call, so nothing carries over from another latitude.
    HorizonCache horizon;
    return horizon_from_hour_angle(horizon, local_hour_angle_hours(local_sidereal, right_ascension), declination,
                                   latitude);
}

HorizonPosition star_horizon_place(const NavigationalStar& star, int number, double epoch_jd, double jd,
                                   double longitude, double latitude) {
    Target target;
    target.number = number;
    target.ra_hours = star.ra_hours;
    target.dec_degrees = star.dec_degrees;
    target.pm_ra = star.pm_ra;
    target.pm_dec = star.pm_dec;
    ReductionInstant instant;
    instant.jd = jd;
    instant.delta_t_seconds = delta_t_seconds(jd);
    PrecessionAngles angles;
    const EquatorialPlace apparent = apparent_place_of_star(angles, target, epoch_jd, instant);
    return horizon_place_of(apparent.right_ascension, apparent.declination, jd, longitude, latitude);
}

}  // namespace korvalis
