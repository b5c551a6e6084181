#pragma once
// The apparent times of an instant as the theory in force gives them:
// apparent sidereal time, the equation of time and the apparent solar times
// that follow from it, Greenwich and local.
#include "astro/solar_data.h"
#include "precise/place_theory.h"

namespace korvalis {

struct ApparentClock {
    double gast = 0;                        // seconds, [0, 86400)
    double last = 0;                        // seconds, [0, 86400)
    double equation_of_time = 0;            // seconds, within half a day of zero
    double greenwich_apparent_solar = 0;    // seconds of day
    double local_apparent_solar = 0;        // seconds of day
};

// `solar` is the classic solar record of the same instant (whose values the
// classic theory keeps); longitude in degrees east.
ApparentClock apparent_clock(const PlaceTheory& theory, const SolarInstant& instant, double longitude,
                             const SolarData& solar);

}  // namespace korvalis
