#pragma once
// How the Moon is lit: elongation from the Sun, phase angle and illuminated
// fraction (J. Meeus, Astronomical Algorithms, 2nd ed., chapter 48), its age
// since the last new moon and the name of its phase.
#include <string_view>

#include "astro/moon_phases.h"
#include "astro/moon_position.h"
#include "astro/precise_sun.h"

namespace korvalis {

enum class MoonPhaseName : int {
    new_moon = 0,
    waxing_crescent,
    first_quarter,
    waxing_gibbous,
    full_moon,
    waning_gibbous,
    last_quarter,
    waning_crescent,
};

struct MoonPhase {
    double elongation = 0;            // radians, geocentric, [0, pi]
    double phase_angle = 0;           // radians, Sun - Moon - Earth, [0, pi]
    double illuminated_fraction = 0;  // 0 new to 1 full
    double longitude_from_sun = 0;    // degrees, apparent ecliptic longitudes, [0, 360)
    double age_days = 0;              // since the last new moon
    MoonPhaseName name = MoonPhaseName::new_moon;
};

// Within this many degrees of longitude from the Sun's 0, 90, 180 or 270, the
// phase takes the principal name: about half a day either side of the instant.
inline constexpr double principal_phase_window_degrees = 6.0;

// jd: Julian Date of UT; delta_t_seconds: TDT - UT.
MoonPhase moon_phase(double jd, double delta_t_seconds);
// The same from the Moon's apparent place of that instant, already
// computed, with the new moon of the age found through `lunation`.
// true_obliquity: degrees, of the same instant.
MoonPhase moon_phase(const MoonPlace& moon, double true_obliquity, double jd, double delta_t_seconds,
                     Lunation& lunation);
// The same with the Sun's apparent place of that instant given too.
MoonPhase moon_phase(const MoonPlace& moon, const PreciseSun& sun, double true_obliquity, double jd,
                     Lunation& lunation);

// The name from the Moon's longitude less the Sun's, in degrees.
MoonPhaseName moon_phase_name(double longitude_from_sun);

// The full Moon's visual magnitude -12.73 dimmed with the phase angle i
// (degrees) by 0.026 |i| + 4e-9 i^4 (C. W. Allen, Astrophysical Quantities)
// and scaled for the distance from its mean of 384400 km.
double moon_visual_magnitude(double phase_angle, double distance_km);

// "New Moon", "Waxing Crescent", ... "Waning Crescent".
std::string_view moon_phase_text(MoonPhaseName name);

}  // namespace korvalis
