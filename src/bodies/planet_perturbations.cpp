#include "bodies/planet_perturbations.h"

#include <cmath>

#include "astro/angles.h"
#include "bodies/perturbation_tables.h"

namespace korvalis {

namespace {

constexpr double tiny_divisor = 1e-20;

const PerturbationSeries* series_of(int body) {
    switch (body) {
        case 1: return &mercury_perturbations;
        case 2: return &venus_perturbations;
        case 3: return &mars_perturbations;
        case 4: return &jupiter_perturbations;
        case 5: return &saturn_perturbations;
        case 6: return &uranus_perturbations;
        case 7: return &neptune_perturbations;
        default: return nullptr;
    }
}

double angle_value(const PerturbationArgument& argument, const PerturbationAngles& angles) {
    double value = argument.phase;
    for (std::size_t i = 0; i < perturbation_angle_count; ++i) {
        if (argument.multiple[i] != 0.0) value += argument.multiple[i] * angles[i];
    }
    return value;
}

double factor_value(const PerturbationFactor& factor, const PerturbationAngles& angles) {
    switch (factor.trig) {
        case PerturbationTrig::sine: return std::sin(angle_value(factor.argument, angles));
        case PerturbationTrig::cosine: return std::cos(angle_value(factor.argument, angles));
        case PerturbationTrig::one: break;
    }
    return 1.0;
}

// The outer planets' coefficients run with nu, a time argument centred on 1850.
double nu_of(double t_1900) { return t_1900 / 5.0 + 0.1; }

}  // namespace

PerturbationAngles perturbation_angles(const PerturbationSeries& series, double t_1900,
                                       const PerturbingAnomalies& anomalies) {
    PerturbationAngles angles{};
    auto set = [&angles](PerturbationAngle which, double value) { angles[static_cast<std::size_t>(which)] = value; };
    set(PerturbationAngle::m1, anomalies.mercury);
    set(PerturbationAngle::m2, anomalies.venus);
    set(PerturbationAngle::m3, anomalies.mars);
    set(PerturbationAngle::m4, anomalies.jupiter);
    set(PerturbationAngle::me, anomalies.earth);
    set(PerturbationAngle::t, t_1900);
    // Mean longitudes of Jupiter, Saturn, Uranus and Neptune.
    set(PerturbationAngle::p, normalize_radians(4.14473 + 52.9691 * t_1900));
    set(PerturbationAngle::q, normalize_radians(4.641118 + 21.32991 * t_1900));
    set(PerturbationAngle::s, normalize_radians(4.250177 + 7.478172 * t_1900));
    set(PerturbationAngle::g, normalize_radians(1.46205 + 3.81337 * t_1900));
    for (const CombinedAngle& combined : series.combined_angles) {
        set(combined.angle, angle_value(combined.of_longitudes, angles));
    }
    return angles;
}

double sum_of_terms(PerturbationTable table, const PerturbationAngles& angles, double nu) {
    double sum = 0.0;
    for (const PerturbationTerm& term : table) {
        const auto& c = term.coefficient.in_powers_of_nu;
        const double coefficient = c[0] + nu * (c[1] + nu * c[2]);
        sum += coefficient * factor_value(term.first, angles) * factor_value(term.second, angles);
    }
    return sum;
}

PlanetPerturbations planet_perturbations(int body, double t_1900, const PerturbingAnomalies& anomalies,
                                         double eccentricity) {
    PlanetPerturbations result;
    const PerturbationSeries* series = series_of(body);
    if (series == nullptr) return result;

    const PerturbationAngles angles = perturbation_angles(*series, t_1900, anomalies);
    const double nu = nu_of(t_1900);
    result.mean_longitude_rad = sum_of_terms(series->mean_longitude, angles, nu) * degrees_to_radians;
    result.mean_anomaly_rad = result.mean_longitude_rad;
    if (!series->anomaly_b.empty()) {
        // The outer planets' mean anomaly moves with the mean longitude less a
        // share of the perihelion's motion, which scales with 1/e.
        const double divisor = std::fabs(eccentricity) < tiny_divisor ? tiny_divisor : eccentricity;
        result.mean_anomaly_rad -= sum_of_terms(series->anomaly_b, angles, nu) * degrees_to_radians / divisor;
    }
    result.eccentricity = sum_of_terms(series->eccentricity, angles, nu) * 1e-7;
    result.semi_major_axis_au = sum_of_terms(series->semi_major_axis, angles, nu) * 1e-6;
    result.helio_longitude_deg = sum_of_terms(series->helio_longitude, angles, nu);
    result.radius_au = sum_of_terms(series->radius, angles, nu);
    result.helio_latitude_rad = sum_of_terms(series->helio_latitude, angles, nu) * degrees_to_radians;
    return result;
}

}  // namespace korvalis
