/*
 * Works out a body's place in two passes of the same calculation. The first pass takes every body
 * at the instant itself and gives the geometric values; its distance then sets the light time for
 * the second, whose longitude, latitude and distance give the corrected place and the diameter.
 * The passes share the elements table, whose anomalies each pass overwrites, and the
 * perturbations, which are carried over when they do not depend on those anomalies.
 */
#include "bodies/planet_position.h"

#include <cmath>
#include <optional>

#include "astro/angles.h"
#include "bodies/kepler.h"
#include "bodies/planet_perturbations.h"

namespace korvalis {

namespace {

constexpr double light_days_per_au = 0.005775518;
constexpr double vanishing = 1e-20;

// x, or +-1e-20 where it vanishes, keeping its sign.
double guarded_divisor(double x) {
    if (std::fabs(x) >= vanishing) return x;
    return std::signbit(x) ? -vanishing : vanishing;
}

// l may lie outside one turn here and is reduced by planet_position; lambda is already normalized
// when a pass returns.
struct PassResult {
    double l, b, r;      // heliocentric, radians and AU
    double distance;     // AU
    double lambda, beta; // geocentric, radians
};

// `known` holds the corrections of an earlier pass of the same instant where
// they do not depend on the retarded anomalies; otherwise the pass computes
// them and leaves them there.
PassResult one_pass(int body, double t_1900, double light_time_days, OrbitalElementsTable& elements,
                    const SunOfDate& sun, std::optional<PlanetPerturbations>& known) {
    // All bodies are set back, not just the requested one, because the perturbations read the
    // anomalies of bodies 1 to 4. At 0.5 degrees a day, a light time of 0.01 days takes 0.005
    // degrees off.
    for (int j = 1; j <= body_count; ++j) {
        OrbitalElements& e = elements[j];
        e.mean_anomaly_rad =
            (e.mean_longitude - e.perihelion_longitude - e.daily_motion * light_time_days) * degrees_to_radians;
    }
    const OrbitalElements& el = elements[body];
    const PerturbingAnomalies anomalies{elements[1].mean_anomaly_rad, elements[2].mean_anomaly_rad,
                                        elements[3].mean_anomaly_rad, elements[4].mean_anomaly_rad,
                                        sun.mean_anomaly * degrees_to_radians};
    // The first pass always computes, since `known` arrives empty.
    if (!known || perturbations_follow_anomalies(body))
        known = planet_perturbations(body, t_1900, anomalies, el.eccentricity);
    const PlanetPerturbations& d = *known;

    const double e = el.eccentricity + d.eccentricity;
    const KeplerSolution k = solve_kepler(el.mean_anomaly_rad + d.mean_anomaly_rad, e);
    const double nu = k.true_anomaly;
    const double r = (el.semi_major_axis + d.semi_major_axis_au) * (1.0 - e * e) / (1.0 + e * std::cos(nu)) + d.radius_au;

    const double node = el.node_longitude * degrees_to_radians;
    const double inclination = el.inclination * degrees_to_radians;
    // The mean anomaly correction has already acted through Kepler's equation, so only the rest of
    // the longitude correction is added here, as a shift of the perihelion.
    const double u = el.perihelion_longitude * degrees_to_radians + nu + (d.mean_longitude_rad - d.mean_anomaly_rad) - node;
    const double b = safe_arcsin(std::sin(inclination) * std::sin(u)) + d.helio_latitude_rad;
    const double l = full_circle_arctan(std::cos(inclination) * std::sin(u), std::cos(u)) + node +
                     d.helio_longitude_deg * degrees_to_radians;

    // The Earth stands opposite the Sun.
    const double big_r = sun.radius_vector;
    const double earth_longitude = sun.true_longitude * degrees_to_radians + pi;
    const double elongation = l - earth_longitude;
    // The Earth lies in the ecliptic, so cos b times cos(elongation) is the cosine of the angle at
    // the Sun. With big_r 1, r 5, b 0 and an elongation of 180 degrees the distance is 6.
    const double distance =
        std::sqrt(big_r * big_r + r * r - 2.0 * big_r * r * std::cos(b) * std::cos(elongation));

    const double r_projected = r * std::cos(b);
    double lambda;
    if (body == 1 || body == 2) {
        lambda = full_circle_arctan(-r_projected * std::sin(elongation), big_r - r_projected * std::cos(elongation)) +
                 earth_longitude + pi;
    } else {
        // Both branches give the same direction, measured from different axes. With r_projected 5,
        // big_r 1 and an elongation of 90 degrees, this one gives l + 11.3 degrees.
        lambda = full_circle_arctan(big_r * std::sin(elongation), r_projected - big_r * std::cos(elongation)) + l;
    }
    lambda = normalize_radians(lambda);
    // Near heliocentric conjunction or opposition the divisor vanishes with
    // the numerator; the guard keeps the quotient finite.
    const double beta = std::atan(r_projected * std::sin(b) * std::sin(lambda - l) /
                                  guarded_divisor(big_r * std::sin(elongation) * std::cos(b)));
    return {l, b, r, distance, lambda, beta};
}

}  // namespace

PlanetPosition planet_position(int body, double t_1900, OrbitalElementsTable& elements, const SunOfDate& sun) {
    PlanetPosition p;
    std::optional<PlanetPerturbations> perturbations;
    const PassResult geometric = one_pass(body, t_1900, 0.0, elements, sun, perturbations);
    p.helio_longitude = normalize_radians(geometric.l);
    p.helio_latitude = geometric.b;
    p.radius = geometric.r;
    p.distance = geometric.distance;
    p.geo_longitude_geometric = geometric.lambda;
    p.geo_latitude_geometric = geometric.beta;

    const PassResult retarded = one_pass(body, t_1900, geometric.distance * light_days_per_au, elements, sun,
                                        perturbations);
    p.geo_longitude = retarded.lambda;
    p.geo_latitude = retarded.beta;
    // The diameter is stored for 1 AU, so 16 seconds there becomes 8 at 2 AU.
    p.diameter = elements[body].diameter_1au / retarded.distance;
    return p;
}

}  // namespace korvalis
