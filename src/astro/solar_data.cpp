/*
 * Refreshes one solar record from a single instant, each step feeding the next. Dynamical time
 * gives the two century counts, the Sun of date follows from them, and nutation then reads the
 * Sun's mean arguments. The true obliquity turns sidereal time from mean to apparent and the Sun's
 * longitude into right ascension and declination. That right ascension yields the equation of
 * time, and with it apparent solar time, so the statements cannot be freely reordered.
 */
#include "astro/solar_data.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "timekeeping/seconds_of_day.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {
constexpr double seconds_per_day = 86400.0;
constexpr double seconds_per_degree_of_time = 240.0;
}  // namespace

// With a mean longitude of 359.5 degrees and a right ascension of 0.1 hours the plain difference
// is 85920 s; taking off a day leaves -480 s. One correction is enough because both inputs lie
// within one circle.
double equation_of_time_seconds(double mean_longitude, double right_ascension) {
    double e = (mean_longitude / degrees_per_hour - right_ascension) * 3600.0;
    if (e > seconds_per_day / 2) e -= seconds_per_day;
    if (e < -seconds_per_day / 2) e += seconds_per_day;
    return e;
}

void update_solar_data(const SolarInstant& instant, double longitude, double epoch_jd,
                       SolarData& solar, SunOfDate& sun, PrecessionAngles& angles) {
    solar.jde = instant.jd + instant.delta_t / seconds_per_day;
    solar.t_2000 = (solar.jde - 2451545.0) / 36525.0;
    // One century of 36525 days before J2000.0 is JD 2415020.0, the origin sun_of_date counts
    // from.
    solar.t_1900 = solar.t_2000 + 1.0;

    // Only the angles of the pair (date, table epoch) are wanted here. When
    // the two are the same instant precess leaves the angles of an older pair,
    // and the right turn is none at all.
    precess(angles, instant.jd, {0.0, 0.0}, {}, epoch_jd);
    const EquatorRotation to_epoch = instant.jd == epoch_jd ? EquatorRotation{} : angles.rotation;
    // The Sun first: nutation takes its mean arguments from this same instant.
    sun = sun_of_date(solar.t_1900, to_epoch);

    const Nutation n = nutation(sun, solar.t_1900);
    solar.delta_psi = n.in_longitude;
    solar.delta_epsilon = n.in_obliquity;
    // Mean obliquity takes centuries from J2000.0, while the Sun and nutation take them from 1900;
    // swapping the two arguments shifts the result by a century.
    solar.epsilon_mean = mean_obliquity(solar.t_2000);
    solar.epsilon_true = solar.epsilon_mean + solar.delta_epsilon;
    const double eps = solar.epsilon_true * degrees_to_radians;

    solar.equation_of_equinoxes = std::cos(eps) * solar.delta_psi * seconds_per_degree_of_time;
    solar.gast = normalize_seconds(instant.gmst_seconds + solar.equation_of_equinoxes);
    solar.last = normalize_seconds(solar.gast + longitude * seconds_per_degree_of_time);

    // The apparent longitude already carries its own small node term, so delta_psi is not added
    // here.
    const double lambda = sun.apparent_longitude * degrees_to_radians;
    const double ra_degrees =
        normalize_degrees(full_circle_arctan(std::cos(eps) * std::sin(lambda), std::cos(lambda)) *
                          radians_to_degrees);
    solar.sun_ra = ra_degrees / degrees_per_hour;
    solar.sun_dec = safe_arcsin(std::sin(eps) * std::sin(lambda)) * radians_to_degrees;

    solar.equation_of_time = equation_of_time_seconds(sun.mean_longitude, solar.sun_ra);
    const double t = solar.t_1900;
    // The same polynomial as in sun_of_date; the two must stay in step.
    solar.earth_eccentricity = 0.01675104 - 0.0000418 * t - 0.000000126 * t * t;
    solar.greenwich_apparent_solar_time =
        normalize_seconds(instant.ut_seconds + solar.equation_of_time);
    solar.local_apparent_solar_time = normalize_seconds(
        solar.greenwich_apparent_solar_time + longitude * seconds_per_degree_of_time);
    solar.greenwich_sidereal_date = gsd_from_jd(instant.jd);
}

}  // namespace korvalis
