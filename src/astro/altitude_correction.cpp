#include "astro/altitude_correction.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

namespace {
// A little above 15 degrees, so that exactly 15 still takes the low formula.
constexpr double tangent_formula_from = 0.2617994;    // radians
constexpr double refraction_ends_below = -0.087;      // radians, about -5 degrees
constexpr double tangent_formula_factor = 7.888888e-05;
}  // namespace

double horizon_dip_degrees(double elevation_m) {
    // Negative elevations (a shore below sea level) see no sea horizon dip.
    return elevation_m > 0 ? 0.0293 * std::sqrt(elevation_m) : 0.0;
}

double correct_altitude(double altitude, AltitudeSense sense,
                        const ObservingConditions& conditions) {
    const double s = static_cast<int>(sense);
    const double h = (altitude + s * horizon_dip_degrees(conditions.elevation_m)) *
                     degrees_to_radians;
    const double pressure = conditions.pressure_mb;
    const double kelvin = 273.0 + conditions.temperature_c;
    double refraction = 0;
    if (h >= tangent_formula_from) {
        refraction = s * pressure / (std::tan(h) * kelvin) * tangent_formula_factor;
    } else if (h >= refraction_ends_below) {
        const double a = h * radians_to_degrees;
        refraction = s * pressure * (0.1594 + 0.0196 * a + 0.00002 * a * a) /
                     (kelvin * (1 + 0.505 * a + 0.0845 * a * a)) * degrees_to_radians;
    }
    return (h + refraction) * radians_to_degrees;
}

double correct_body_altitude(double altitude, const BodyDisc& disc, const ObservingConditions& conditions) {
    const double apparent = altitude - horizon_dip_degrees(conditions.elevation_m);
    const double refracted = correct_altitude(altitude, AltitudeSense::observed_to_true, conditions);
    const double sin_parallax = std::sin(disc.horizontal_parallax * degrees_to_radians);
    const double augmented_semi_diameter =
        disc.semi_diameter * (1.0 + sin_parallax * std::sin(apparent * degrees_to_radians));
    const double parallax = disc.horizontal_parallax * std::cos(apparent * degrees_to_radians);
    return refracted + static_cast<int>(disc.limb) * augmented_semi_diameter + parallax;
}

}  // namespace korvalis
