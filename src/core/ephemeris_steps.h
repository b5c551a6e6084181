#pragma once
// The steps of an ephemeris: the clocks moved to each step in turn, the
// Target placed there as F2 lists it and, when asked, reduced to the
// observer's horizon as the tracking display reduces it.
#include <functional>
#include <optional>

#include "stars/ephemeris_step.h"

namespace korvalis {

class App;

// Steps state.ephemeris_count times from state.ephemeris_start_jd (UT) by
// state.ephemeris_interval_days, handing each step and its index to `each`.
// The clocks are left at the last step.
void for_each_ephemeris_step(App& app, bool with_horizon,
                             const std::function<void(int, const EphemerisStep&)>& each);

}  // namespace korvalis
