// The clocks: the instant, the clock panel, the legend, the big clocks, the
// daylight change and the zone offset.
#include "core/app.h"
#include "core/screen_calls.h"
#include "timekeeping/big_clocks.h"
#include "timekeeping/clock_panel.h"
#include "timekeeping/daylight_rule.h"
#include "timekeeping/precision_time_labels.h"
#include "timekeeping/system_clock_shift.h"
#include "timekeeping/time_zones.h"

namespace korvalis {

void draw_clock_panel_labels(App& app) {
    draw_clock_panel_labels(app.screen());
    draw_interval_timer_line(app);
}

void draw_clock_panel_values(App& app) {
    const ProgramState& s = app.state();
    draw_clock_panel_values(app.screen(), s.instant, s.zone_offset_seconds, s.colour_option);
}

long derive_zone_offset(App& app) {
    ProgramState& s = app.state();
    s.zone_hours = zone_hours_of(s.daylight_flag, s.zone_correction);
    return zone_offset_from_site(s.local_site.longitude, s.zone_hours);
}

// A running interval timer moves with the computer's clock, so its elapsed
// time stays as it was; when the clock is left alone, so is the timer.
void shift_system_clock(App& app, int hours) {
    ProgramState& s = app.state();
    shift_system_clock(app.platform().clock, hours, s.clock_ut_offset_seconds);
    if (s.interval_timer.running()) app.shift_interval_timer(3600.0 * hours);
    s.zone_offset_seconds = derive_zone_offset(app);
    ut_from_local(s.instant, s.zone_offset_seconds);
}

bool daylight_check(App& app) {
    ProgramState& s = app.state();
    if (s.daylight_mode <= 0) return false;
    const CurrentInstant& i = s.instant;
    const int old_flag = s.daylight_flag;
    s.daylight_flag = daylight_by_rule(i.local_day, i.local_month, i.local_year, i.local_seconds, old_flag);
    const int change = s.daylight_flag - old_flag;
    if (change == 0) return false;
    if (s.daylight_mode == 1) {
        // The computer's clock is kept on local time: it moves, and the
        // interval timer with it.
        shift_system_clock(app, change);
    } else {
        // The computer's clock stays; only the local time shown moves.
        s.zone_offset_seconds = derive_zone_offset(app);
        local_from_ut(s.instant, s.zone_offset_seconds);
    }
    return true;
}

void draw_clock_legend(App& app, int display_mode) {
    ProgramState& s = app.state();
    std::string local_zone_legend;
    if (display_mode == local_time) {
        const ZoneName zone = zone_name(s.zone_offset_seconds, s.daylight_flag);
        s.local_zone_abbreviation = zone.abbreviation;
        local_zone_legend = zone.legend;
    }
    draw_clock_legend(app.screen(), display_mode, local_zone_legend, s.instant.ut_year);
}

void draw_big_clocks(App& app, int display_mode) {
    const ProgramState& s = app.state();
    if (display_mode < local_time || display_mode > dynamical_time) return;
    const ClockLabelSources labels{s.local_zone_abbreviation, s.dynamical_time_label, s.daylight_flag,
                                   s.zone_offset_seconds};
    const int selector = s.second_clock_selector[static_cast<std::size_t>(display_mode)];
    draw_big_clocks(app.screen(), s.instant, display_mode, selector, labels);
}

void draw_precision_time_labels(App& app, int page) {
    const ProgramState& s = app.state();
    draw_precision_time_labels(app.screen(), page, s.instant.ut_year, s.local_zone_abbreviation, s.daylight_flag);
}

void derive_ut_from_local(App& app) { ut_from_local(app.state().instant, app.state().zone_offset_seconds); }

}  // namespace korvalis
