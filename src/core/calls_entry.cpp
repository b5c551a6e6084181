// F3 and the other entries of times and dates that move the instant.
#include "console/caution_box.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/set_time_and_date.h"
#include "timekeeping/time_zones.h"

namespace korvalis {

namespace {

CalendarRule rule_of(const ProgramState& s) { return calendar_rule_from_flag(s.calendar_flag); }

}  // namespace

bool set_time_and_date(App& app) {
    ProgramState& s = app.state();
    // Until the local-time display has named the zone, name it from the offset.
    const std::string abbreviation = s.local_zone_abbreviation.empty()
                                         ? zone_name(s.zone_offset_seconds, s.daylight_flag).abbreviation
                                         : s.local_zone_abbreviation;
    return set_time_and_date(app.console(), TimeAndDateSetting{s.instant, s.instant_entry, s.zone_offset_seconds,
                                                               rule_of(s), abbreviation});
}

void apply_entered_julian_date(App& app, double jd) {
    ProgramState& s = app.state();
    for (int caution : apply_entered_date(s.instant, s.instant_entry, date_instant, jd, s.zone_offset_seconds, rule_of(s))) {
        show_caution(app.console(), caution);
    }
    s.clock_state = clocks_off;
}

void refresh_instant_texts(App& app) {
    ProgramState& s = app.state();
    refresh_instant_texts(s.instant, s.zone_offset_seconds, rule_of(s));
}

}  // namespace korvalis
