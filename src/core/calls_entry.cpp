// F3 and the other entries of times and dates that move the instant.
#include "console/caution_box.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "core/options_rules.h"
#include "navigation/dead_reckoning.h"
#include "navigation/navigation_state.h"
#include "platform/clock.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/local_time_reading.h"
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

namespace {

// The offset of the local zone at a UTC instant as the daylight mode reads
// it: the tz zone's rules, the US rule of the AUTO modes, or the zone of the
// dead-reckoned longitude while navigation runs; nothing where the offset is
// set by hand and does not follow the date.
UtcOffsetAt local_offset_rule(App& app) {
    const ProgramState& s = app.state();
    if (s.navigation_state == navigation_mode::first_running_pass || s.navigation_state == navigation_mode::running) {
        const NavigationState nav = s.navigation;
        const int daylight = s.daylight_flag;
        const double ut1_minus_utc = s.instant.ut1_minus_utc;
        return [nav, daylight, ut1_minus_utc](double utc_unix_seconds) {
            const double jd = unix_epoch_jd + (utc_unix_seconds + ut1_minus_utc) / 86400.0;
            return zone_offset_from_site(dead_reckoning_position(nav, jd).longitude, daylight);
        };
    }
    if (zone_rules_in_force(s)) {
        return [&app](double utc_unix_seconds) {
            const ProgramState& state = app.state();
            const auto zone = app.platform().zones.at(state.site_zone, utc_unix_seconds);
            return zone ? zone->offset_seconds : state.zone_offset_seconds;
        };
    }
    if (s.daylight_mode == daylight_by_us_rule || s.daylight_mode == daylight_by_us_rule_on_utc)
        return us_rule_offset_at(zone_offset_from_site(s.local_site.longitude, zone_hours_of(0, s.zone_correction)));
    return {};
}

}  // namespace

void place_local_time_in_its_zone_offset(App& app) {
    ProgramState& s = app.state();
    const UtcOffsetAt offset_at = local_offset_rule(app);
    if (!offset_at) return;
    // The offset in force at the instant may differ from the one the local
    // time was read with (another season, another zone at sea): the local
    // time stays as typed, or moves past a skipped hour as the tz database
    // moves it.
    CurrentInstant& instant = s.instant;
    const double typed = (instant.local_date_jd - unix_epoch_jd) * 86400.0 + instant.local_seconds;
    const LocalTimeReading reading = read_local_time(typed, offset_at);
    ut_from_local(instant, reading.offset_seconds);
    if (s.daylight_mode == daylight_by_us_rule || s.daylight_mode == daylight_by_us_rule_on_utc) {
        const long standard = zone_offset_from_site(s.local_site.longitude, zone_hours_of(0, s.zone_correction));
        s.daylight_flag = reading.offset_at_instant != standard ? 1 : 0;
    }
    s.zone_offset_seconds = reading.offset_at_instant;
    refresh_instant_texts(instant, s.zone_offset_seconds, rule_of(s));
    // The zone's flag and abbreviation at the instant; at sea the zone itself.
    if (s.navigation_state < navigation_mode::first_running_pass || s.navigation_state > navigation_mode::running)
        s.zone_offset_seconds = derive_zone_offset(app);
    instant.held_zone_offset_seconds = s.zone_offset_seconds;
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
