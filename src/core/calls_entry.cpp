// F3 and the other entries of times and dates that move the instant.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

bool set_time_and_date(App&) { return false; }

void apply_entered_julian_date(App& app, double jd) {
    ProgramState& s = app.state();
    set_instant_to_julian_date(s.instant, jd, s.zone_offset_seconds, calendar_rule_from_flag(s.calendar_flag));
    s.clock_state = clocks_off;
}

void refresh_instant_texts(App&) {}

}  // namespace korvalis
