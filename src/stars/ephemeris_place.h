#pragma once
// Where the Target stands at one step of an ephemeris, from the same
// reductions the tracking display uses at that instant.
#include <optional>

#include "astro/precession.h"
#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "bodies/minor_planet_elements.h"
#include "bodies/orbital_elements.h"
#include "stars/target.h"
#include "stars/target_reduction.h"

namespace korvalis {

struct EphemerisPlace {
    EquatorialPlace apparent;  // of date: true equator and equinox
    EquatorialPlace mean;      // referred to the star-table epoch
    double magnitude = 0;
};

// A table, catalog or typed star: its own mean place with proper motion to
// the date, then nutation and aberration. Its mean place is the Target's.
EphemerisPlace star_ephemeris_place(PrecessionAngles& angles, const Target& target, double epoch_jd,
                                    const ReductionInstant& instant);

// The Sun as the solar pages place it: of date, the solar record's apparent
// place; at the star-table epoch, the geometric direction of the epoch
// vector (no aberration or nutation, as a mean place); its visual magnitude.
// V = -26.74: Allen's Astrophysical Quantities (4th ed.), 14.7.
inline constexpr float sun_visual_magnitude = -26.74f;
EphemerisPlace sun_ephemeris_place(const SolarData& solar, const SunOfDate& sun);

// The body 1-9 of a body Target, or nothing for a star-like one.
std::optional<int> body_of_target(std::int32_t number);

}  // namespace korvalis
