/*
 * Overwrites the classic record of an instant with the precise theory's nutation, obliquity and
 * Sun. One PreciseFrame feeds everything: its Earth vector, reversed, gives the geometric Sun, and
 * precise_place gives the apparent one, from which the two public helpers derive longitude and
 * equation of time. The mean longitude and mean anomaly are read from the record, so they must be
 * set before the call.
 */
#include "precise/precise_solar_pages.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

namespace {

constexpr double seconds_of_time_per_radian = 86400.0 / ERFA_D2PI;

// Degrees in (-180, 180].
double within_half_a_turn(double degrees) {
    // A difference across zero comes out small: 358 becomes -2.
    degrees = normalize_degrees(degrees);
    return degrees > 180.0 ? degrees - 360.0 : degrees;
}

}  // namespace

// Turns the equatorial direction about the equinox by the true obliquity and keeps only the
// longitude. At 6 h with the declination equal to the obliquity, y is 1 and x is 0, giving 90
// degrees.
double apparent_ecliptic_longitude(const PrecisePlace& sun, const PreciseFrame& frame) {
    const double ra = sun.right_ascension * 15.0 * degrees_to_radians;
    const double dec = sun.declination * degrees_to_radians;
    const double eps = frame.true_obliquity;
    const double y = std::cos(dec) * std::sin(ra) * std::cos(eps) + std::sin(dec) * std::sin(eps);
    const double x = std::cos(dec) * std::cos(ra);
    return normalize_degrees(std::atan2(y, x) * radians_to_degrees);
}

double true_sun_equation_of_time(const PrecisePlace& sun, const PreciseFrame& frame) {
    const double gast = frame.gast * seconds_of_time_per_radian;
    // `ut2` is the day's fraction since midnight, so 18 h UT1 (0.75) gives 21600 s.
    const double mean_sun_hour_angle = (frame.ut2 - 0.5) * 86400.0;
    // fmod keeps the sign and stays within one day, so a single correction is enough: -86000 s
    // becomes 400 s.
    double seconds = std::fmod(gast - sun.right_ascension * 3600.0 - mean_sun_hour_angle, 86400.0);
    if (seconds > 43200.0) seconds -= 86400.0;
    if (seconds < -43200.0) seconds += 86400.0;
    return seconds;
}

void precise_solar_pages(double jd_ut, double delta_t_seconds, double epoch_jd, SolarData& solar, SunOfDate& sun) {
    // The full frame is needed: the Sun's vector takes the Earth, the equation of time takes GAST.
    const PreciseFrame frame = precise_frame(jd_ut, delta_t_seconds);

    const double dpsi = frame.nutation_in_longitude, deps = frame.nutation_in_obliquity;
    const double epsa = frame.mean_obliquity;
    solar.delta_psi = dpsi * radians_to_degrees;
    solar.delta_epsilon = deps * radians_to_degrees;
    solar.epsilon_mean = epsa * radians_to_degrees;
    solar.epsilon_true = (epsa + deps) * radians_to_degrees;
    solar.equation_of_equinoxes = eraEe00(frame.tt1, frame.tt2, epsa, dpsi) * seconds_of_time_per_radian;

    // The geometric Sun: the Earth's heliocentric vector turned round.
    const double to_sun[3] = {-frame.earth_position[0], -frame.earth_position[1], -frame.earth_position[2]};
    sun.radius_vector = std::sqrt(to_sun[0] * to_sun[0] + to_sun[1] * to_sun[1] + to_sun[2] * to_sun[2]);
    double ecliptic[3];
    rotate_back(frame.date_ecliptic_to_gcrs, to_sun, ecliptic);
    sun.true_longitude = normalize_degrees(std::atan2(ecliptic[1], ecliptic[0]) * radians_to_degrees);
    // Wrapped because the two longitudes may lie on either side of zero: 1 less 359 gives 2, not
    // -358.
    sun.equation_of_centre = within_half_a_turn(sun.true_longitude - sun.mean_longitude);
    sun.true_anomaly = normalize_degrees(sun.mean_anomaly + sun.equation_of_centre);

    // Mean equator and equinox of the date, and of the star-table epoch.
    const auto mean_equator_of = [&](double epoch_tt1, double epoch_tt2, double out[3]) {
        double bias_precession[3][3];
        // This matrix includes the frame bias, so the GCRS vector goes in as it is; nutation is
        // left out.
        eraPmat06(epoch_tt1, epoch_tt2, bias_precession);
        rotate(bias_precession, to_sun, out);
    };
    double of_date[3], of_epoch[3];
    mean_equator_of(frame.tt1, frame.tt2, of_date);
    mean_equator_of(epoch_jd, 0.0, of_epoch);
    sun.x_of_date = of_date[0], sun.y_of_date = of_date[1], sun.z_of_date = of_date[2];
    sun.x_of_epoch = of_epoch[0], sun.y_of_epoch = of_epoch[1], sun.z_of_epoch = of_epoch[2];

    // The apparent place, and its longitude on the true ecliptic of date.
    const PrecisePlace apparent = precise_place(PreciseBody::sun, frame);
    solar.sun_ra = apparent.right_ascension;
    solar.sun_dec = apparent.declination;
    sun.apparent_longitude = apparent_ecliptic_longitude(apparent, frame);
    solar.equation_of_time = true_sun_equation_of_time(apparent, frame);
}

}  // namespace korvalis
