#include <cmath>

#include "astro/angles.h"
#include "astro/epochs.h"
#include "bodies/minor_planet_elements.h"

namespace korvalis {

namespace {

constexpr double radians_per_arcsecond = 4.848136811095355e-06;

// Besselian millennia from 1900.
double millennia_from_1900(double jd) { return (besselian_epoch_from_jd(jd) - 1900.0) / 1000.0; }

}  // namespace

OrbitalElements minor_planet_elements_of_date(const MinorPlanetElements& mp, double jd, double jde) {
    const double t0 = millennia_from_1900(mp.ecliptic_epoch_jd);
    const double t = millennia_from_1900(jd) - t0;

    // Inclination of the ecliptic of date on that of the epoch (eta), the
    // longitude of its node on the old ecliptic (pi_angle) and that node's
    // longitude on the new one (psi), in arc seconds.
    const double eta_arcsec = t * (471.07 - 6.75 * t0 + 0.57 * t0 * t0) + t * t * (0.57 * t0 - 3.37) + 0.05 * t * t * t;
    const double pi_arcsec = 626222.9988 + 32869.0 * t0 + 56.0 * t0 * t0 - t * (8694.0 + 55.0 * t0) + 3.0 * t * t;
    const double psi_arcsec = pi_arcsec + t * (50256.41 + 222.29 * t0 + 0.26 * t0 * t0) +
                              t * t * (111.15 + 0.26 * t0) + 0.1 * t * t * t;
    const double eta = eta_arcsec * radians_per_arcsecond;
    const double pi_angle = pi_arcsec * radians_per_arcsecond;
    const double psi = psi_arcsec * radians_per_arcsecond;

    const double i = mp.inclination * degrees_to_radians;
    const double from_node = mp.node_longitude * degrees_to_radians - pi_angle;
    const double sin_i = std::sin(i), cos_i = std::cos(i);
    const double sin_eta = std::sin(eta), cos_eta = std::cos(eta);

    double inclination;
    double node;
    if (mp.inclination != 0.0) {
        const double y = sin_i * std::sin(from_node);
        const double x = -sin_eta * cos_i + cos_eta * sin_i * std::cos(from_node);
        const double a = full_circle_arctan(y, x);
        // sin i' and cos i' both, so that retrograde orbits keep an
        // inclination above 90 degrees and a node on the ecliptic of the
        // epoch's equinox (sin A = 0) does not divide by zero.
        const double cos_new_i = cos_eta * cos_i + sin_eta * sin_i * std::cos(from_node);
        inclination = std::atan2(std::hypot(y, x), cos_new_i) * radians_to_degrees;
        node = normalize_degrees((a + psi) * radians_to_degrees);
    } else {
        inclination = eta * radians_to_degrees;
        node = normalize_degrees(psi * radians_to_degrees + 180.0);
    }
    const double delta_omega =
        full_circle_arctan(-sin_eta * std::sin(from_node), sin_i * cos_eta - sin_eta * cos_i * std::cos(from_node)) *
        radians_to_degrees;
    const double omega = mp.perihelion_argument + delta_omega;

    OrbitalElements e;
    e.perihelion_longitude = normalize_degrees(omega + node);
    e.mean_longitude = normalize_degrees(mp.mean_anomaly + omega + node + (jde - mp.elements_jd) * mp.daily_motion);
    e.daily_motion = mp.daily_motion;
    e.eccentricity = mp.eccentricity;
    e.inclination = inclination;
    e.node_longitude = node;
    e.semi_major_axis = mp.semi_major_axis;
    e.diameter_1au = 0.0;
    e.magnitude_1au = mp.blue_magnitude;
    return e;
}

}  // namespace korvalis
