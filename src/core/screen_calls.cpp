#include "core/screen_calls.h"

#include "console/frames.h"
#include "core/app.h"

namespace korvalis {

void load_built_in_tables(App&) {}

long zone_offset_from_site(App& app) { return app.state().zone_offset_seconds; }
void draw_local_coordinates(App&) {}

void draw_clock_panel_labels(App& app) {
    Screen& screen = app.screen();
    for (int row : {5, 10, 15, 20}) {
        draw_frame(screen, row, 55, row, 64, FrameStyle::single, colour::bright_white, colour::blue);
        draw_frame(screen, row, 70, row, 79, FrameStyle::single, colour::bright_white, colour::blue);
    }
    draw_frame(screen, 20, 34, 20, 49, FrameStyle::single, colour::bright_white, colour::blue);
    draw_interval_timer_line(app);
    struct Label {
        int row, column;
        const char* text;
    };
    static constexpr Label labels[] = {
        {3, 56, "UTC DATE"},   {8, 56, "UTC TIME"},   {13, 55, "GMST (SID)"},  {18, 55, "LOCAL ZONE"},
        {3, 70, "LOCAL DATE"}, {8, 70, "LOCAL TIME"}, {13, 70, "LMST (SID)"}, {18, 70, "LOCAL SOLAR"},
        {18, 35, "UTC JULIAN DAY"},
    };
    screen.set_colours(colour::bright_white, colour::black);
    for (const auto& label : labels) {
        screen.move_cursor(label.row, label.column);
        screen.print(label.text);
    }
}

void draw_clock_panel_values(App&) {}
bool daylight_check(App&) { return false; }
void advance_navigation(App&) {}
void draw_alarm_area(App&, int) {}
void draw_interval_timer_line(App&) {}

void draw_clock_legend(App& app, int display_mode) {
    const char* title = "";
    switch (display_mode) {
        case 2: title = " UTC = COORDINATED UNIVERSAL TIME "; break;
        case 3: title = " LMST = LOCAL MEAN SIDEREAL TIME "; break;
        case 4: title = " GMST = GREENWICH MEAN SIDEREAL TIME"; break;
        case 5: title = app.state().instant.local_year > 1971 ? " TDT = TERRESTRIAL DYNAMICAL TIME "
                                                              : " ET = EPHEMERIS TIME (pre 1972) ";
                break;
        case 10: title = " TIME TO PRESET ALARM "; break;
        case 11: title = " INTERVAL TIMER  (S=Start/Stop, Z=Reset) "; break;
        default: break;
    }
    draw_window(app.screen(), colour::blue, title);
}

void draw_target_display(App&) {}
void update_target_display(App&) {}
void update_planet_target(App&) {}
void draw_big_clocks(App&, int) {}
void draw_calendar_display(App&) {}
void draw_date_info_frame(App&) {}
void draw_date_info_values(App&) {}
void draw_solar_page_frame(App&) {}
void draw_solar_page_values(App&) {}
void draw_planet_data_frame(App&) {}
void draw_planet_data_values(App&) {}
void draw_alarm_countdown(App&) {}
void draw_navigation_display(App&, int) {}
void draw_big_position(App&) {}

bool set_time_and_date(App&) { return false; }
void generate_ephemeris(App&) {}
void target_selection_menu(App&) {}
void enter_location(App&, bool) {}
void enter_star_table_epoch(App&) {}
void enter_alarm_or_timer(App&) {}
void planet_selection(App&) {}
void describe_body_target(App&) {}
void enter_local_conditions(App&) {}
void navigation_menu_screen(App&) {}
void take_navigation_fix(App&) {}
void options_screen(App&) {}

void apply_entered_julian_date(App& app, double jd) {
    app.state().instant.jd = jd;
    app.state().clock_state = clocks_off;
}

void refresh_instant_texts(App&) {}
void derive_ut_from_local(App&) {}

int target_number(App& app) { return app.state().target_number; }
void make_table_star_target(App& app, int index) { app.state().target_number = index; }
int current_body(App& app) { return app.state().body_index; }
void select_body(App& app, int body) {
    app.state().body_index = body;
    app.state().target_number = body <= 2 ? 100 + body : body <= 8 ? 101 + body : 110;
}
void reset_comet_epoch(App&) {}

void run_clock_setter(App&) {}
void run_ice_fa(App&) {}

void run_preset_command(App& app) {
    if (!app.state().preset_command.empty()) app.platform().runner.run(app.state().preset_command);
}

}  // namespace korvalis
