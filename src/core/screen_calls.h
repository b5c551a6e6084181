#pragma once
// The displays, entry screens and outside programs the loop and the key table
// call. Each one hands over to the subsystem that owns it, wired in the
// calls_<subsystem>.cpp file named in its section; calls whose subsystem has
// not joined the program yet do nothing, so the loop and the key table
// already run them at the right moments.
namespace korvalis {

class App;
struct ProgramState;
struct SolarInstant;

// ---- calls_time.cpp: the instant, the clock panel, big clocks, zones ----
void draw_clock_panel_labels(App& app);
void draw_clock_panel_values(App& app);
bool daylight_check(App& app);  // true when the daylight state has just changed
void draw_clock_legend(App& app, int display_mode);
void draw_big_clocks(App& app, int display_mode);
void derive_ut_from_local(App& app);
// The zone offset of the observer's longitude with the daylight hour and the
// zone correction (also keeps zone_hours).
long derive_zone_offset(App& app);
// Moves this program's view of the computer's clock by whole hours and
// derives the zone offset and UT again (daylight changes, the options screen).
void shift_system_clock(App& app, int hours);
// The labels of precision time page 1 or 2 (display 8).
void draw_precision_time_labels(App& app, int page);

// ---- calls_entry.cpp: typed times and dates ----
bool set_time_and_date(App& app);  // true when a time or a date was entered
void apply_entered_julian_date(App& app, double jd);
void refresh_instant_texts(App& app);

// ---- calls_location.cpp: the observer, the destination, local conditions ----
long zone_offset_from_site(App& app);
void draw_local_coordinates(App& app);
void enter_location(App& app, bool destination);  // a city-file failure leaves expected_failure negative
void enter_local_conditions(App& app);

// ---- calls_calendar.cpp: calendar and date displays, alarm, timer ----
void draw_alarm_area(App& app, int mode);  // 1 alarm shown, 0 cleared
void draw_interval_timer_line(App& app);
void draw_calendar_display(App& app);
void draw_date_info_frame(App& app);
void draw_date_info_values(App& app);
void draw_alarm_countdown(App& app);
void enter_alarm_or_timer(App& app);

// ---- calls_stars.cpp: the star table, the Target, the tracking display ----
void load_built_in_tables(App& app);
void draw_target_display(App& app);
void update_target_display(App& app);
void target_selection_menu(App& app);
void enter_star_table_epoch(App& app);
int current_target_number(App& app);  // 0-57 table star, above 99 a body, negative catalog or typed
void make_table_star_target(App& app, int index);

// ---- calls_solar.cpp: display 8 and the solar record ----
void draw_solar_page_frame(App& app);
void draw_solar_page_values(App& app);
// Refreshes the solar record, the Sun of date and the precession angles for
// the current instant, the observer and the star-table epoch.
void update_solar_data(App& app);
// The instant of the clocks as the solar computations take it (UT Julian Date).
SolarInstant solar_instant_of(const ProgramState& state);

// ---- calls_bodies.cpp: planets, the comet, minor planets, display 9 ----
void update_planet_target(App& app);
void draw_planet_data_frame(App& app);
void draw_planet_data_values(App& app);
void planet_selection(App& app);
void describe_body_target(App& app);
int current_body(App& app);  // 1-9
void select_body(App& app, int body);
void reset_comet_epoch(App& app);

// ---- calls_navigation.cpp: F10, dead reckoning, display 12 ----
void advance_navigation(App& app);
void draw_navigation_display(App& app, int navigation_state);
void draw_big_position(App& app);
void navigation_menu_screen(App& app);
void take_navigation_fix(App& app);  // the observer moves to the current fix

// ---- calls_ephemeris.cpp: F2 ----
// The dialog fills the ephemeris settings; the table then goes to the screen,
// the printer or the file. A failing device or file is reported in the
// failure box and the program goes on.
void ephemeris_dialog(App& app);
void generate_ephemeris(App& app);

// ---- calls_options.cpp: ALT-F10 and the outside programs ----
void options_screen(App& app);
void run_clock_setter(App& app);
void run_ice_fa(App& app);
void run_preset_command(App& app);

}  // namespace korvalis
