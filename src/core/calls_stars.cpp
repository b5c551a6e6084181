// The star table, the Target and the tracking display.
#include "astro/sky_events.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "stars/star_table.h"
#include "stars/table_epoch_screen.h"
#include "stars/target_display.h"
#include "stars/target_selection_screens.h"

namespace korvalis {

namespace {

// The comet slot of the body selection holds a minor planet, whose catalog
// magnitude is a blue one. The slot keeps it while a star is tracked, so the
// Target itself must be that minor planet.
constexpr int comet_slot = 9;

TrackingObserver observer_of(const ProgramState& state) {
    TrackingObserver observer;
    observer.longitude = state.local_site.longitude;
    observer.latitude = state.local_site.latitude;
    observer.conditions.elevation_m = state.local_site.elevation_m;
    observer.conditions.temperature_c = state.local_conditions.temperature_c;
    observer.conditions.pressure_mb = state.local_conditions.pressure_mb;
    return observer;
}

}  // namespace

void load_built_in_tables(App& app) { load_star_table(app.state().targets.star_table); }

void draw_target_display(App& app) {
    ProgramState& state = app.state();
    draw_target_display(app.screen(), state.target_view, state.targets.target, state.targets.epoch_jd,
                        state.targets.epoch_prefix, state.local_site.elevation_m);
}

void reduce_target_at_instant(App& app, const TargetState& targets, TrackingDisplay& display) {
    ProgramState& state = app.state();
    const CurrentInstant& now = state.instant;
    const TrackingInstant instant{now.jd, now.ut1_seconds, now.delta_t, now.gmst_seconds, now.lmst_seconds};
    reduce_tracked_target(display, targets, instant, observer_of(state), state.solar);
}

void reduce_target_at_instant(App& app, TrackingDisplay& display) {
    reduce_target_at_instant(app, app.state().targets, display);
}

void update_target_display(App& app) {
    ProgramState& state = app.state();
    update_solar_data(app);
    reduce_target_at_instant(app, state.tracking);
    TrackingShown shown;
    shown.style = state.target_view;
    shown.format_option = state.format_option;
    shown.jd = state.instant.jd;
    // A catalog of absolute magnitudes H gives the minor planet a visual
    // magnitude, not a blue one.
    shown.blue_magnitude = state.body_index == comet_slot && state.targets.minor_planet_active &&
                           state.targets.target.number == target_number::minor_planet &&
                           !state.bodies.minor_planet.absolute_magnitude;
    draw_target_values(app.screen(), state.tracking, state.targets.target, shown);
}

SkyEventTarget sky_event_target_of(App& app) {
    ProgramState& state = app.state();
    // A copy, so the tracking display's own values and caches stay as drawn.
    TrackingDisplay scratch = state.tracking;
    update_solar_data(app);
    reduce_target_at_instant(app, scratch);
    return {scratch.apparent_ra_hours, scratch.apparent_dec_degrees, state.targets.target.number == target_number::moon};
}

void target_selection_menu(App& app) {
    ProgramState& state = app.state();
    const TrackingObserver observer = observer_of(state);
    SelectionContext context{
        .console = app.console(),
        .targets = state.targets,
        .horizon = state.tracking.horizon,
        .latitude = observer.latitude,
        .lmst_seconds = state.instant.lmst_seconds,
        .conditions = observer.conditions,
        .navigation_state = state.navigation_state,
        .catalog_file = state.star_catalog_file,
        .format_option = state.format_option,
    };
    if (target_selection_menu(context) == MenuOutcome::cancelled) state.display_mode = state.previous_display_mode;
}

void enter_star_table_epoch(App& app) {
    ProgramState& state = app.state();
    set_star_table_epoch(app.console(), state.targets, state.tracking.precession, state.instant.jd,
                         static_cast<CalendarRule>(state.calendar_flag));
}

int current_target_number(App& app) { return app.state().targets.target.number; }

void make_table_star_target(App& app, int index) { korvalis::make_table_star_target(app.state().targets, index); }

}  // namespace korvalis
