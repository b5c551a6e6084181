/*
 * Carries a star's mean place from one epoch to another by rotating its direction through three
 * angles. precess first applies the proper motion in the old frame, then the rotation from
 * precession_rotation, which it keeps in the caller's PrecessionAngles while the pair of dates
 * stays the same. Right ascension goes in and out in hours and declination in degrees, while the
 * rotation works in radians.
 */
#include "astro/precession.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

namespace {
constexpr double radians_per_arcsecond = 4.848136811095355e-06;
constexpr double days_per_century = 36525.0;
}  // namespace

EquatorRotation precession_rotation(double jd_from, double jd_to) {
    const double T = (jd_from - 2451545.0) / days_per_century;
    const double t = (jd_to - jd_from) / days_per_century;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double zeta_z_rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
    EquatorRotation r;
    r.zeta = (zeta_z_rate * t + (0.30188 - 0.000344 * T) * t2 + 0.017998 * t3) *
             radians_per_arcsecond;
    r.z = (zeta_z_rate * t + (1.09468 + 0.000066 * T) * t2 + 0.018203 * t3) *
          radians_per_arcsecond;
    r.theta = ((2004.3109 - 0.8533 * T - 0.000217 * T * T) * t -
               (0.42665 + 0.000217 * T) * t2 - 0.041833 * t3) *
              radians_per_arcsecond;
    return r;
}

EquatorialPlace precess(PrecessionAngles& angles, double jd_from, const EquatorialPlace& place,
                        const ProperMotion& motion, double jd_to) {
    if (jd_to == jd_from) return place;
    // A fresh PrecessionAngles holds the pair 0, 0. Equal dates have already returned, so that
    // pair cannot match here and its zero rotation is not taken for a computed one.
    if (angles.jd_from != jd_from || angles.jd_to != jd_to) {
        angles.rotation = precession_rotation(jd_from, jd_to);
        angles.jd_from = jd_from;
        angles.jd_to = jd_to;
    }
    const double t = (jd_to - jd_from) / days_per_century;
    // Dividing by 3600 turns seconds of time into hours and arc seconds into degrees: 36 s per
    // century over half a century adds 0.005 h.
    const double ra = place.right_ascension + motion.right_ascension * t / 3600.0;
    const double dec = place.declination + motion.declination * t / 3600.0;

    const EquatorRotation& r = angles.rotation;
    const double a = ra * hours_to_radians + r.zeta;
    const double d = dec * degrees_to_radians;
    const double sin_theta = std::sin(r.theta);
    const double cos_theta = std::cos(r.theta);
    const double cos_a = std::cos(a);
    const double cos_d = std::cos(d);
    const double sin_d = std::sin(d);
    EquatorialPlace out;
    out.declination =
        safe_arcsin(cos_a * sin_theta * cos_d + cos_theta * sin_d) * radians_to_degrees;
    const double y = std::sin(a) * cos_d;
    const double x = cos_a * cos_theta * cos_d - sin_theta * sin_d;
    out.right_ascension = normalize_hours((full_circle_arctan(y, x) + r.z) * radians_to_hours);
    return out;
}

}  // namespace korvalis
