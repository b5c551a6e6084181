#pragma once
// Everything the lunar data page shows for an instant and a site, computed
// together so the page and any other caller read the same numbers.
#include <optional>
#include <vector>

#include "astro/moon_phase.h"
#include "astro/moon_phases.h"
#include "astro/moon_position.h"
#include "astro/moon_rise_set.h"
#include "astro/moon_rise_set_sky.h"
#include "astro/moon_topocentric.h"

namespace korvalis {

inline constexpr int shown_principal_phases = 4;

struct MoonData {
    MoonPlace geocentric;
    TopocentricMoon topocentric;
    MoonPhase phase;
    // Moonrise, transit and moonset of the local date, computed again only
    // when the date or the site changes.
    MoonRiseSet rise_set;
    std::optional<RiseSetKey> rise_set_key;
    std::vector<PhaseInstant> next_phases;  // the next four principal phases
    double next_phases_from_jd = 0;         // the instant they were found from
    Lunation lunation;                      // of the phase's age
    MoonSkyWindows sky_windows;             // the rising and setting search's series
};

// jd: Julian Date of UT of the instant; delta_t_seconds: TDT - UT; `site`
// gives the local date (its 0h), the place, the zone offset and the theory
// of the places (the Moon's and the Sun's, for the phase).
// zone_offset_at: while a zone's rules are in force, the offset at each
// rising, transit and setting.
void update_moon_data(MoonData& data, double jd, double delta_t_seconds, const RiseSetKey& site,
                      const ZoneOffsetAt& zone_offset_at = {});

}  // namespace korvalis
