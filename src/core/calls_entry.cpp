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
    const bool entered = set_time_and_date(app.console(), TimeAndDateSetting{s.instant, s.instant_entry,
                                                                             s.zone_offset_seconds, rule_of(s), abbreviation});
    if (entered && s.instant_entry.entered_in_local_time) place_local_time_in_its_zone_offset(app);
    return entered;
}

void place_local_time_in_its_zone_offset(App& app) {
    ProgramState& s = app.state();
    if (!zone_rules_in_force(s)) return;
    // The offset in force at the instant may differ from the one the local
    // time was read with (another season); the local time stays as typed.
    // Twice is enough: a second look settles a time typed next to a change.
    for (int look = 0; look < 2; ++look) {
        const long offset = derive_zone_offset(app);
        if (offset == s.zone_offset_seconds) return;
        s.zone_offset_seconds = offset;
        ut_from_local(s.instant, offset);
        refresh_instant_texts(s.instant, offset, rule_of(s));
        s.instant.held_zone_offset_seconds = offset;
    }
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
