/*
 * Sums a periodic series for the Sun's ecliptic longitude, corrects it for aberration and
 * nutation, and rotates it to the equator. The full place and the declination alone share the time
 * scale and the correction step, so a change to either step moves both results together.
 */
#include "astro/precise_sun.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/ecliptic_equatorial.h"
#include "astro/solar_series.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

// Time in units of 10000 Julian years keeps the phases moderate.
double millennia_of_ten(double jd, double delta_t_seconds) {
    // Delta T carries the UT date to dynamical time before scaling: 36525 days past 2451545.0 give
    // 0.01.
    return (jd + delta_t_seconds / 86400.0 - 2451545.0) / 3652500.0;
}

// The apparent longitude and the true obliquity, radians, from the
// longitude series' sum.
struct EclipticOfDate {
    double longitude, obliquity;
};
// The sum counts in units of 1e-7 radian. The longitude is not reduced to one turn: at u = 0.01 it
// is already near 633 radians.
EclipticOfDate ecliptic_of(double u, double sum_longitude) {
    const double longitude = 4.9353929 + 62833.196168 * u + 1e-7 * sum_longitude;
    const double aberration = -9.93e-05 + 1.7e-06 * std::cos(3.1 + 62830.14 * u);
    const double a1 = 2.18 - 3375.7 * u + 0.36 * u * u;
    const double a2 = 3.51 + 125666.39 * u + 0.1 * u * u;
    // The same a1 and a2 drive the cosine terms of the obliquity below; 834e-7 radian is about
    // 17.2 arc seconds.
    const double nutation = 1e-7 * (-834 * std::sin(a1) - 64 * std::sin(a2));
    const double u2 = u * u, u3 = u2 * u, u4 = u3 * u, u5 = u4 * u;
    const double obliquity =
        0.4090928 + 1e-7 * (-226938 * u - 75 * u2 + 96926 * u3 - 2491 * u4 - 12104 * u5 +
                            446 * std::cos(a1) + 28 * std::cos(a2));
    return {longitude + aberration + nutation, obliquity};
}

}  // namespace

PreciseSun precise_sun(double jd, double delta_t_seconds) {
    const double u = millennia_of_ten(jd, delta_t_seconds);
    double sum_longitude = 0;
    double sum_distance = 0;
    for (const SolarSeriesTerm& term : solar_series) {
        const double argument = term.phase + term.frequency * u;
        sum_longitude += term.longitude * std::sin(argument);
        sum_distance += term.distance * std::cos(argument);
    }
    const EclipticOfDate sun = ecliptic_of(u, sum_longitude);
    // Latitude 0: the Sun is taken to lie on the ecliptic itself.
    const SpherePair equatorial = ecliptic_equatorial_transform(sun.longitude, 0.0, sun.obliquity,
                                                                EclipticSense::ecliptic_to_equatorial);
    return {equatorial.first * radians_to_hours, equatorial.second,
            1.0001026 + 1e-7 * sum_distance};
}

double precise_sun_declination(double jd, double delta_t_seconds) {
    const double u = millennia_of_ten(jd, delta_t_seconds);
    double sum_longitude = 0;
    // Must stay the same longitude sum as in precise_sun, or the two declinations part.
    for (const SolarSeriesTerm& term : solar_series)
        sum_longitude += term.longitude * std::sin(term.phase + term.frequency * u);
    const EclipticOfDate sun = ecliptic_of(u, sum_longitude);
    return ecliptic_equatorial_second(sun.longitude, 0.0, sun.obliquity, EclipticSense::ecliptic_to_equatorial);
}

PreciseSun precise_sun(double jd) { return precise_sun(jd, delta_t_seconds(jd)); }

}  // namespace korvalis
