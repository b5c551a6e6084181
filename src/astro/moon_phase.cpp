/*
 * Works out how the Moon is lit from the places of the Moon and the Sun. The shorter moon_phase
 * overloads compute the places they were not given and hand on to the last one, which does the
 * geometry, the name and the age. Right ascensions arrive in hours, declinations in radians and
 * the obliquity in degrees.
 */
#include "astro/moon_phase.h"

#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/ecliptic_equatorial.h"
#include "astro/moon_phases.h"
#include "astro/moon_position.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/precise_sun.h"

namespace korvalis {

namespace {
constexpr double astronomical_unit_km = 149597870.7;
}  // namespace

MoonPhaseName moon_phase_name(double longitude_from_sun) {
    const double d = normalize_degrees(longitude_from_sun);
    // Quarter 4 stands for 360 degrees, so that 357 is also within the window of a new moon; the
    // remainder by 8 turns its 8 back into 0.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        if (std::abs(d - 90.0 * quarter) <= principal_phase_window_degrees) {
            return static_cast<MoonPhaseName>((2 * quarter) % 8);
        }
    }
    // The names between the principal ones have odd values: 50 degrees gives 1, waxing crescent,
    // and 200 gives 5, waning gibbous.
    return static_cast<MoonPhaseName>(2 * static_cast<int>(d / 90.0) + 1);
}

double moon_visual_magnitude(double phase_angle, double distance_km) {
    // The angle comes in radians. At 90 degrees and 384400 km the terms are 2.34 and 0.26, for a
    // magnitude of about -10.13.
    const double i = std::abs(phase_angle * radians_to_degrees);
    return -12.73 + 0.026 * i + 4e-9 * i * i * i * i + 5.0 * std::log10(distance_km / 384400.0);
}

std::string_view moon_phase_text(MoonPhaseName name) {
    static constexpr std::array<std::string_view, 8> texts = {
        "New Moon",  "Waxing Crescent", "First Quarter", "Waxing Gibbous",
        "Full Moon", "Waning Gibbous",  "Last Quarter",  "Waning Crescent"};
    return texts[static_cast<size_t>(name)];
}

MoonPhase moon_phase(double jd, double delta_t_seconds) {
    const double t = (jd + delta_t_seconds / 86400.0 - 2451545.0) / 36525.0;
    // The nutation counts its centuries from 1900, one before the epoch of t.
    const Nutation n = nutation_of_date(t + 1.0);
    Lunation lunation;
    return moon_phase(moon_apparent_place(jd, delta_t_seconds), mean_obliquity(t) + n.in_obliquity, jd,
                      delta_t_seconds, lunation);
}

MoonPhase moon_phase(const MoonPlace& moon, double true_obliquity, double jd, double delta_t_seconds,
                     Lunation& lunation) {
    return moon_phase(moon, precise_sun(jd, delta_t_seconds), true_obliquity, jd, lunation);
}

MoonPhase moon_phase(const MoonPlace& moon, const PreciseSun& sun, double true_obliquity, double jd,
                     Lunation& lunation) {
    const double moon_ra = moon.right_ascension * hours_to_radians;
    const double sun_ra = sun.right_ascension * hours_to_radians;

    MoonPhase out;
    // Rounding can carry this cosine just past 1 when the two bodies nearly line up, where a plain
    // arc cosine has no result.
    out.elongation = safe_arccos(std::sin(sun.declination) * std::sin(moon.declination) +
                                 std::cos(sun.declination) * std::cos(moon.declination) *
                                     std::cos(sun_ra - moon_ra));
    const double sun_km = sun.radius_vector * astronomical_unit_km;
    out.phase_angle = full_circle_arctan(sun_km * std::sin(out.elongation),
                                         moon.distance_km - sun_km * std::cos(out.elongation));
    out.illuminated_fraction = (1.0 + std::cos(out.phase_angle)) / 2.0;

    // The Sun's ecliptic longitude from its place, on the same equinox.
    const SpherePair sun_ecliptic = ecliptic_equatorial_transform(
        sun_ra, sun.declination, true_obliquity * degrees_to_radians,
        EclipticSense::equatorial_to_ecliptic);
    out.longitude_from_sun =
        normalize_degrees((moon.ecliptic_longitude - sun_ecliptic.first) * radians_to_degrees);
    out.name = moon_phase_name(out.longitude_from_sun);
    // Both instants are in UT, so no Delta T enters the age.
    out.age_days = jd - previous_new_moon_jd(jd, lunation);
    return out;
}

}  // namespace korvalis
