// The planets, the comet and the minor planets as targets; display 9.
#include "astro/angles.h"
#include "astro/moon_topocentric.h"
#include "bodies/body_target.h"
#include "bodies/moon_data_view.h"
#include "bodies/planet_data_views.h"
#include "bodies/planet_selection.h"
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

namespace {

// Keeps the solar-system targets current: it reduces the chosen body's place for the instant,
// hands it to the tracking display and draws one of three body displays. The body index in the
// program state steers this: 0 leads to the selection, moon_body has a display of its own, and the
// other bodies are split by planet_view. An update needs its order kept, solar data, then the
// body's place, then the hand-over, then the drawing, because later steps read what earlier ones
// stored.
PlanetViewContext view_context(const ProgramState& s) {
    return {s.body_index, s.body_index == comet_body && s.targets.minor_planet_active, s.format_option,
            calendar_rule_from_flag(s.calendar_flag)};
}

void print_planet_view(App& app) {
    ProgramState& s = app.state();
    if (s.body_index == moon_body) print_moon_data(app.screen(), s.bodies, s.targets, s.format_option);
    else if (s.planet_view == 0) print_orbital_data(app.screen(), s.bodies, view_context(s));
    else print_position_data(app.screen(), s.bodies, s.targets, view_context(s));
}

}  // namespace

void hand_body_place_to(int body, BodyState& bodies, const Site& site, const SolarData& solar,
                        TrackingDisplay& tracking) {
    // The tracking display reduces only star-like targets; a body's place of
    // the instant is handed to it here, earlier in the same pass.
    tracking.apparent_ra_hours = bodies.place.apparent_ra_hours;
    tracking.apparent_dec_degrees = bodies.place.apparent_dec_degrees;
    if (body == moon_body) {
        // The Moon is near enough for the site to matter (up to a degree):
        // the tracking display follows it as seen from the site.
        bodies.moon_seen = moon_topocentric(bodies.moon, solar.gast / 3600.0,
                                            {site.latitude, site.longitude, site.elevation_m});
        // Replaces the values stored above. The declination arrives in radians and is converted,
        // so 0.5 becomes about 28.65 degrees; the right ascension is stored as it comes.
        tracking.apparent_ra_hours = bodies.moon_seen.right_ascension;
        tracking.apparent_dec_degrees = bodies.moon_seen.declination * radians_to_degrees;
    }
    tracking.mean_hour_angle_hours = bodies.place.mean_hour_angle_hours;
}

void hand_body_place_to(ProgramState& s, TrackingDisplay& tracking) {
    hand_body_place_to(s.body_index, s.bodies, s.local_site, s.solar, tracking);
}

void update_planet_target(App& app) {
    ProgramState& s = app.state();
    // An index of 0 or beyond moon_body leaves the tracking values and the screen untouched.
    if (s.body_index < 1 || s.body_index > moon_body) return;
    const CurrentInstant& now = s.instant;
    update_solar_data(app);
    update_body_target(s.body_index, s.bodies, s.targets, now.jd, now.lmst_seconds, s.solar, s.sun,
                       place_theory(s.theory));
    hand_body_place_to(s, s.tracking);
    // The tracking values are refreshed on other displays too; only the printing depends on the
    // mode.
    if (s.display_mode == planet_data) print_planet_view(app);
}

void draw_planet_data_frame(App& app) {
    ProgramState& s = app.state();
    // Asked first, because the description and the choice of frame below depend on the index.
    if (s.body_index == 0) planet_selection(app);
    describe_body_target(app);
    if (s.body_index == moon_body) draw_moon_data_frame(app.screen(), s.targets);
    else if (s.planet_view == 0) draw_orbital_data_frame(app.screen(), s.bodies, view_context(s));
    else draw_position_data_frame(app.screen(), s.bodies, s.targets, view_context(s));
}

void draw_planet_data_values(App& app) { update_planet_target(app); }

void planet_selection(App& app) {
    ProgramState& s = app.state();
    BodyChoice choice{s.body_index, s.bodies,         s.targets, s.minor_planet_file,
                      s.instant.jd, calendar_rule_from_flag(s.calendar_flag), s.format_option};
    // The saved clocks must be restored on each way out, so an early return added below has to
    // restore them too.
    app.save_clocks();
    planet_selection(app.console(), choice);
    app.restore_clocks();
}

void describe_body_target(App& app) {
    ProgramState& s = app.state();
    describe_body_target(s.body_index, s.bodies, s.targets);
}

int current_body(App& app) { return app.state().body_index; }

void select_body(App& app, int body) {
    app.state().body_index = body;
    // Must follow the assignment, since the description is made from the stored index.
    describe_body_target(app);
}

void reset_comet_epoch(App& app) { app.state().bodies.minor_planet.elements_jd = halley_record.elements_jd; }

}  // namespace korvalis
