/*
 * Evaluates the built-in mean elements at a time T and supplies the daily motions, names and
 * Target numbers that go with the body numbers. The table overload calls the single-body one for
 * each slot it may fill.
 */
#include <cmath>

#include "astro/angles.h"
#include "bodies/orbital_elements.h"

namespace korvalis {

namespace {

// 360 degrees per Julian century of 36525 days.
constexpr double degrees_per_day_per_revolution_per_century = 0.009856263;
// The Gaussian daily motion at 1 AU, degrees per day.
constexpr double gaussian_daily_motion = 0.985609;

// Rounding down keeps the result from going negative for times before 1900: -0.25 gives 0.75.
double fraction(double x) { return x - std::floor(x); }

double polynomial(const ElementPolynomial& c, double t) { return c[0] + t * (c[1] + t * (c[2] + t * c[3])); }

}  // namespace

OrbitalElements elements_of_date(int body, double t_1900) {
    // at() throws for a body outside 1 to 9, so the Moon must not come here.
    const MeanElementRow& row = mean_element_table.at(static_cast<std::size_t>(body - 1));
    const ElementPolynomial& l = row.mean_longitude;
    OrbitalElements e;
    // The whole revolutions of a1 T are dropped before scaling, which keeps
    // the fast inner planets' longitudes exact far from 1900.
    e.mean_longitude = normalize_degrees(l[0] + 360.0 * fraction(l[1] * t_1900) + (l[2] + l[3] * t_1900) * t_1900 * t_1900);
    // The comet's motion follows from its semi-major axis; for a planet the main term is a1, where
    // 100 revolutions a century give 0.9856263 degrees a day.
    e.daily_motion = body == comet_body
                         ? daily_motion_of(row.semi_major_axis)
                         : l[1] * degrees_per_day_per_revolution_per_century + (l[2] + l[3]) / 36525.0;
    e.perihelion_longitude = polynomial(row.perihelion_longitude, t_1900);
    e.eccentricity = polynomial(row.eccentricity, t_1900);
    e.inclination = polynomial(row.inclination, t_1900);
    e.node_longitude = polynomial(row.node_longitude, t_1900);
    e.semi_major_axis = row.semi_major_axis;
    e.diameter_1au = row.diameter_1au;
    e.magnitude_1au = row.magnitude_1au;
    return e;
}

void elements_of_date(double t_1900, bool minor_planet_active, OrbitalElementsTable& elements) {
    // An active minor planet owns slot 9, which is left as it stands for the caller to fill.
    const int last = minor_planet_active ? comet_body - 1 : comet_body;
    for (int body = 1; body <= last; ++body) elements[body] = elements_of_date(body, t_1900);
}

// Kepler's third law: the motion falls as a to the power 3/2, so a = 4 AU divides the constant by
// 8. The axis must be above zero.
double daily_motion_of(double semi_major_axis) {
    return gaussian_daily_motion / (semi_major_axis * std::sqrt(semi_major_axis));
}

std::string_view planet_name(int body) {
    constexpr std::array<std::string_view, 8> names{"Mercury", "Venus",  "Mars",    "Jupiter",
                                                    "Saturn",  "Uranus", "Neptune", "Pluto"};
    // Other numbers get Pluto's name instead of an index past the array, so callers must single
    // out the comet and the Moon first.
    if (body < 1 || body > 8) return names.back();
    return names[static_cast<std::size_t>(body - 1)];
}

// The step after Venus leaves 103 free for the Earth: Venus is 102, Mars 104 and Pluto 109.
int body_target_number(int body, bool minor_planet_active) {
    if (body == moon_body) return 111;
    if (body == comet_body) return minor_planet_active ? 200 : 110;
    return 100 + (body <= 2 ? body : body + 1);
}

}  // namespace korvalis
