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

double almanac_refraction_degrees(double apparent_altitude, const ObservingConditions& conditions) {
    const double a = apparent_altitude;
    const double r0 = 0.0167 / std::tan((a + 7.32 / (a + 4.32)) * degrees_to_radians);
    return r0 * 0.28 * conditions.pressure_mb / (conditions.temperature_c + 273.0);
}

double correct_body_altitude(double altitude, const BodyDisc& disc, const ObservingConditions& conditions) {
    // The limb's altitude with dip and refraction removed, then the centre's
    // seen from the eye: the disc looks larger by the ratio of the body's
    // distances from the Earth's centre and from the eye (in Earth radii,
    // 1 / sin HP and the side of the triangle the eye makes with them).
    // Below the sea horizon's own level the almanac's formula has no say.
    const double apparent = altitude - horizon_dip_degrees(conditions.elevation_m);
    const double limb = apparent >= 0.0 ? apparent - almanac_refraction_degrees(apparent, conditions)
                                        : correct_altitude(altitude, AltitudeSense::observed_to_true, conditions);
    const double sin_hp = std::sin(disc.horizontal_parallax * degrees_to_radians);
    double centre = limb + static_cast<int>(disc.limb) * disc.semi_diameter;
    if (sin_hp > 0) {
        const double from_centre = 1.0 / sin_hp;
        const double sin_h = std::sin(centre * degrees_to_radians);
        const double from_eye = -sin_h + std::sqrt(sin_h * sin_h - 1.0 + from_centre * from_centre);
        const double semi_diameter =
            safe_arcsin(std::sin(disc.semi_diameter * degrees_to_radians) * from_centre / from_eye) *
            radians_to_degrees;
        centre = limb + static_cast<int>(disc.limb) * semi_diameter;
    }
    // Parallax in altitude: sin p = sin HP cos h, HP cos h to a hundredth of
    // a minute.
    return centre + safe_arcsin(sin_hp * std::cos(centre * degrees_to_radians)) * radians_to_degrees;
}

}  // namespace korvalis
