#pragma once
// The displays, entry screens and outside programs the loop and the key table
// call. Each one hands over to the subsystem that owns it; those whose
// subsystem has not joined the program yet do nothing, so the loop and the
// key table already run them at the right moments.
namespace korvalis {

class App;

// Start-up.
void load_built_in_tables(App& app);

// The full redraw and the pass.
long zone_offset_from_site(App& app);
void draw_local_coordinates(App& app);
void draw_clock_panel_labels(App& app);
void draw_clock_panel_values(App& app);
bool daylight_check(App& app);  // true when the daylight state has just changed
void advance_navigation(App& app);
void draw_alarm_area(App& app, int mode);  // 1 alarm shown, 0 cleared
void draw_interval_timer_line(App& app);
void draw_clock_legend(App& app, int display_mode);

// The fixed part and the values of each display.
void draw_target_display(App& app);
void update_target_display(App& app);
void update_planet_target(App& app);
void draw_big_clocks(App& app, int display_mode);
void draw_calendar_display(App& app);
void draw_date_info_frame(App& app);
void draw_date_info_values(App& app);
void draw_solar_page_frame(App& app);
void draw_solar_page_values(App& app);
void draw_planet_data_frame(App& app);
void draw_planet_data_values(App& app);
void draw_alarm_countdown(App& app);
void draw_navigation_display(App& app, int navigation_state);
void draw_big_position(App& app);

// Entry screens: each returns when the user is done.
bool set_time_and_date(App& app);  // true when a time or a date was entered
void generate_ephemeris(App& app);
void target_selection_menu(App& app);
void enter_location(App& app, bool destination);  // a city-file failure leaves expected_failure negative
void enter_star_table_epoch(App& app);
void enter_alarm_or_timer(App& app);
void planet_selection(App& app);
void describe_body_target(App& app);
void enter_local_conditions(App& app);
void navigation_menu_screen(App& app);
void take_navigation_fix(App& app);  // the observer moves to the current fix
void options_screen(App& app);
void apply_entered_julian_date(App& app, double jd);
void refresh_instant_texts(App& app);
void derive_ut_from_local(App& app);

// The Target and the bodies the stepping keys move through.
int current_target_number(App& app);  // 0-57 table star, above 99 a body, negative catalog or typed
void make_table_star_target(App& app, int index);
int current_body(App& app);  // 1-9
void select_body(App& app, int body);
void reset_comet_epoch(App& app);

// Outside programs.
void run_clock_setter(App& app);
void run_ice_fa(App& app);
void run_preset_command(App& app);

}  // namespace korvalis
