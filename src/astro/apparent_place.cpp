/*
 * Adds nutation and annual aberration to a mean place as first-order offsets in right ascension
 * and declination. One Sun of date feeds both effects. Angles enter the trigonometry in radians,
 * while the offsets are summed in degrees.
 */
#include "astro/apparent_place.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/sun_of_date.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {
constexpr double aberration_constant = -0.005691666666666666;  // -20.49", degrees
}  // namespace

EquatorialPlace apparent_place(double jd, double delta_t_seconds, const EquatorialPlace& mean) {
    const double jde = jd + delta_t_seconds / 86400.0;
    const double t = (jde - 2451545.0) / 36525.0;
    // Moves the origin back one century of 36525 days, from JD 2451545.0 to JD 2415020.0, for the
    // Sun and the nutation; the obliquity takes t itself.
    const double t1900 = t + 1.0;
    const SunOfDate sun = sun_of_date(t1900);
    const Nutation n = nutation(sun, t1900);
    // The formulas are written for the mean obliquity, not the true one.
    const double e0 = mean_obliquity(t) * degrees_to_radians;

    const double a = mean.right_ascension * hours_to_radians;
    const double d = mean.declination * degrees_to_radians;
    const double sin_a = std::sin(a), cos_a = std::cos(a);
    const double sin_d = std::sin(d), cos_d = std::cos(d), tan_d = std::tan(d);
    const double sin_e = std::sin(e0), cos_e = std::cos(e0), tan_e = std::tan(e0);
    const double sun_longitude = sun.true_longitude * degrees_to_radians;
    const double sin_s = std::sin(sun_longitude), cos_s = std::cos(sun_longitude);

    const double nutation_ra =
        (cos_e + sin_e * sin_a * tan_d) * n.in_longitude - cos_a * tan_d * n.in_obliquity;
    const double nutation_dec = sin_e * cos_a * n.in_longitude + sin_a * n.in_obliquity;
    // Dividing by cos_d turns an arc on the sky into a difference of right ascension: at
    // declination 60 the offset is twice that on the equator.
    const double aberration_ra =
        aberration_constant * (cos_a * cos_s * cos_e + sin_a * sin_s) / cos_d;
    const double aberration_dec =
        aberration_constant *
        (cos_s * cos_e * (tan_e * cos_d - sin_a * sin_d) + cos_a * sin_d * sin_s);

    // The offsets in right ascension are degrees and the catalogue value is hours, hence the
    // division by 15.
    return {mean.right_ascension + (nutation_ra + aberration_ra) / degrees_per_hour,
            mean.declination + nutation_dec + aberration_dec};
}

EquatorialPlace apparent_place(double jd, const EquatorialPlace& mean) {
    // Here delta_t_seconds is the function; in the overload above, the parameter of that name
    // hides it.
    return apparent_place(jd, delta_t_seconds(jd), mean);
}

}  // namespace korvalis
