#pragma once
// The steps of an ephemeris: the clocks moved to each step in turn, the
// Target placed there as F2 lists it and, when asked, reduced to the
// observer's horizon as the tracking display reduces it.
#include <functional>
#include <optional>

#include "stars/ephemeris_lines.h"
#include "stars/ephemeris_place.h"

namespace korvalis {

class App;

struct EphemerisStep {
    EphemerisRow row;      // F2's line: the place of the dialog's equinox choice
    EphemerisPlace place;  // of date, and referred to the star-table epoch
    // With the horizon: the tracking display's altitude (unrefracted) and
    // azimuth (north 0, east 90), degrees.
    double altitude = 0;
    double azimuth = 0;
    std::optional<double> distance_au;  // a body's, from the Earth's centre
};

// Steps state.ephemeris_count times from state.ephemeris_start_jd (UT) by
// state.ephemeris_interval_days, handing each step and its index to `each`.
// The clocks are left at the last step.
void for_each_ephemeris_step(App& app, bool with_horizon,
                             const std::function<void(int, const EphemerisStep&)>& each);

}  // namespace korvalis
