// Alarms tied to sky events: arming at the next occurrence after the
// program's instant, the check of every pass, the daily re-arming, and the
// texts the alarm field and the countdown display show.
#include <cmath>
#include <limits>

#include "astro/sky_events.h"
#include "console/caution_box.h"
#include "console/colours.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "timekeeping/alarm.h"
#include "timekeeping/current_instant.h"

namespace korvalis {

namespace {

constexpr int unknown_event_code = 70;
constexpr int event_not_within_a_year = 71;
constexpr int bad_event_offset = 72;
// As a time alarm does, a ring missed by more than an hour (the clock set
// past it) is not rung late.
constexpr double latest_ring_days = 1.0 / 24.0;
constexpr double not_yet_found = std::numeric_limits<double>::infinity();

SkyEventObserver sky_event_observer_of(const ProgramState& s) {
    return {s.local_site.latitude, s.local_site.longitude, s.local_site.elevation_m,
            static_cast<double>(s.zone_offset_seconds), s.theory};
}

CurrentInstant local_instant_at(const ProgramState& s, double jd) {
    CurrentInstant at;
    set_instant_to_julian_date(at, jd, s.zone_offset_seconds, calendar_rule_from_flag(s.calendar_flag));
    return at;
}

// Finds the next ring after `after_jd` and sets the alarm to it; false when
// the event does not happen within the year looked over.
bool arm_sky_alarm(App& app, const SkyAlarmSpec& spec, double after_jd) {
    const SkyEventTarget target = is_target_event(spec.event) ? sky_event_target_of(app) : SkyEventTarget{};
    ProgramState& s = app.state();
    const SkyEventObserver observer = sky_event_observer_of(s);
    const std::optional<double> ring = next_sky_alarm_jd(spec, after_jd, observer, target);
    if (!ring) return false;
    s.sky_alarm = ArmedSkyAlarm{spec, *ring, after_jd};
    s.sky_alarm_observer = observer;
    const CurrentInstant at = local_instant_at(s, *ring);
    s.alarm_set = true;
    s.alarm_seconds = std::floor(at.local_seconds);
    s.alarm_text = at.local_time_text;
    return true;
}

void clear_sky_alarm(App& app) {
    app.state().sky_alarm.reset();
    app.state().alarm_set = false;
    draw_alarm_area(app, alarm_area_cleared);
}

bool ask_daily(App& app) {
    Screen& screen = app.screen();
    screen.move_cursor(15, 3);
    screen.set_colours(colour::yellow, colour::cyan);
    screen.print("Ring every DAY? (Y/N):");
    screen.print_spaces(24);
    for (;;) {
        const Key key = app.console().wait_key();
        if (key.upper() == 'Y') return true;
        if (key.upper() == 'N' || key.is(key_return)) return false;
    }
}

}  // namespace

void restore_sky_alarm(ProgramState& state, const SkyAlarmSpec& spec) {
    // The ring is found on the first pass, once the instant is known.
    state.sky_alarm = ArmedSkyAlarm{spec, 0.0, not_yet_found};
    state.alarm_set = true;
}

void enter_sky_alarm(App& app, const ParsedSkyAlarm& parsed) {
    if (parsed.result == SkyAlarmParse::unknown_code || parsed.result == SkyAlarmParse::bad_offset) {
        show_caution(app.console(), parsed.result == SkyAlarmParse::unknown_code ? unknown_event_code : bad_event_offset);
    } else {
        SkyAlarmSpec spec = parsed.spec;
        spec.daily = ask_daily(app);
        const std::optional<ArmedSkyAlarm> kept = app.state().sky_alarm;
        if (!arm_sky_alarm(app, spec, app.state().instant.jd)) {
            show_caution(app.console(), event_not_within_a_year);
            app.state().sky_alarm = kept;
        }
    }
    if (app.state().alarm_set) draw_alarm_area(app, alarm_area_shown);
}

bool sky_alarm_due(App& app) {
    ProgramState& s = app.state();
    // The ring was found for another site, zone offset or theory (F6, the
    // options screen, the clocks changing): found again for the ones in
    // force, from the instant it was found from.
    if (sky_alarm_ring_known(s) && !(s.sky_alarm_observer == sky_event_observer_of(s))) {
        const ArmedSkyAlarm found = *s.sky_alarm;
        if (!arm_sky_alarm(app, found.spec, found.armed_at_jd)) {
            clear_sky_alarm(app);
            return false;
        }
        draw_alarm_area(app, alarm_area_shown);
    }
    const ArmedSkyAlarm armed = *s.sky_alarm;
    const double now = s.instant.jd;
    if (now < armed.armed_at_jd || now >= armed.ring_jd + latest_ring_days) {
        // The clock went back, or past the ring: look again from now.
        if (arm_sky_alarm(app, armed.spec, now)) draw_alarm_area(app, alarm_area_shown);
        else clear_sky_alarm(app);
        return false;
    }
    return now >= armed.ring_jd;
}

void sky_alarm_rang(App& app) {
    ProgramState& s = app.state();
    const ArmedSkyAlarm armed = *s.sky_alarm;
    if (armed.spec.daily && arm_sky_alarm(app, armed.spec, std::max(s.instant.jd, armed.ring_jd))) {
        draw_alarm_area(app, alarm_area_shown);
        return;
    }
    s.sky_alarm.reset();
}

bool sky_alarm_ring_known(const ProgramState& state) {
    return state.sky_alarm && std::isfinite(state.sky_alarm->armed_at_jd);
}

double sky_alarm_seconds_left(const ProgramState& state) {
    return (state.sky_alarm->ring_jd - state.instant.jd) * 86400.0;
}

std::string sky_alarm_field_title(const ProgramState& state) {
    if (!state.sky_alarm) return " ALARM ";
    return " " + sky_alarm_title(state.sky_alarm->spec) + " ";
}

std::string sky_alarm_ring_text(const ProgramState& state) {
    const ArmedSkyAlarm& armed = *state.sky_alarm;
    const CurrentInstant at = local_instant_at(state, armed.ring_jd);
    return sky_alarm_title(armed.spec) + (armed.spec.daily ? ", daily" : "") + ": " + at.local_time_text + " " +
           at.local_date_text;
}

}  // namespace korvalis
