#pragma once
// The displays, entry screens and outside programs the loop and the key table
// call. Each one hands over to the subsystem that owns it, wired in the
// calls_<subsystem>.cpp file named in its section; calls whose subsystem has
// not joined the program yet do nothing, so the loop and the key table
// already run them at the right moments.
#include <string>
#include <vector>

#include "astro/rise_set.h"
#include "location/site.h"
#include "location/places.h"
#include "timekeeping/calendar_page.h"
#include "timekeeping/time_zones.h"

namespace korvalis {

class App;
struct ProgramState;
struct SolarInstant;
struct MoonData;
struct ParsedSkyAlarm;
struct SkyAlarmSpec;
struct SkyEventTarget;
struct TrackingDisplay;
struct BodyState;
struct SolarData;
struct TargetState;
class CellGrid;

// ---- calls_time.cpp: the instant, the clock panel, big clocks, zones ----
void draw_clock_panel_labels(App& app);
void draw_clock_panel_values(App& app);
bool daylight_check(App& app);  // true when the daylight state has just changed
void draw_clock_legend(App& app, int display_mode);
// The local zone's name for the zone offset and daylight state in force (also
// keeps local_zone_abbreviation).
ZoneName name_local_zone(App& app);
// The zone's abbreviation for text written out: the tz database's own in full
// ("CEST") where the zone's rules are in force, else the screen's.
std::string written_zone_abbreviation(App& app);
void draw_big_clocks(App& app, int display_mode);
void derive_ut_from_local(App& app);
// The zone offset of the observer: while the site's zone rules are in force,
// the tz database's for the instant (which also sets the daylight flag and
// the zone's abbreviation); else the longitude's zone with the daylight hour
// and the zone correction (also keeps zone_hours).
long derive_zone_offset(App& app);
// The zone offset derived again after a change of the site, the daylight
// state or the zone correction; the instant keeps its UT and its local time
// moves.
void derive_zone_keeping_ut(App& app);
// The zone offset and the instant formed together, so the zone's rules are
// those of the instant shown.
void derive_zone_and_instant(App& app);
// Local time minus UT at an instant for local times of other instants than
// the current one (the rise and set page and what computes local times as it
// does): the site's zone rules when they are in force, else empty (the
// current zone offset throughout).
ZoneOffsetAt zone_offset_at(App& app);
// True while the daylight state follows the rules of the site's named zone.
bool zone_rules_in_force(const ProgramState& state);
// The zone offset derived again after a daylight change, the instant keeping
// its UT (the computer's clock keeps UTC, so only the local time moves); a set
// UT time-zone offset moves by `hours` so the clock keeps its stated relation
// to the local zone.
void shift_system_clock(App& app, int hours);
// The answer N to the daylight question: the local time stays as it was, so
// this program's view of the clock (UTC) moves by the hours of the change; a
// running interval timer keeps its elapsed time.
void keep_local_time_across_daylight_change(App& app, int change_hours);
// True when the observer's site has a zone the tz database knows.
bool site_zone_known(App& app);
// The places and zones of the world, built on the first call.
const Places& places(App& app);
// The zone a new observer's site takes, and the daylight mode with it: the
// zone's rules when it has one, and the hand-set OFF when the rules were in
// force and the new site has no zone.
void give_site_its_zone(App& app);
// A site without a zone, or with one the tz database does not know (a
// settings file from another system), takes the zone the rule of places
// gives. Returns what was done about an unknown zone, to be told; empty
// when there was none.
std::string settle_site_zone(App& app);
// The site's zone chosen by its tz name in any case ("europe/paris"), for a
// border town the rule of places puts in the neighbour's zone; "*" gives the
// zone back to the rule. False, with nothing changed, for a name the tz
// database does not know.
bool choose_site_zone(App& app, std::string_view name);
// The offset of the zone of the nearest town within reach of a reckoned
// position, at a Julian Date; nothing at sea. The town is looked up again
// only once the position has moved a kilometre.
std::optional<long> zone_offset_near_town(App& app, double longitude, double latitude, double jd);
// The labels of precision time page 1 or 2 (display 8).
void draw_precision_time_labels(App& app, int page);

// ---- calls_entry.cpp: typed times and dates ----
bool set_time_and_date(App& app);  // true when a time or a date was entered
// A local time typed while the site's zone rules are in force is read with
// the offset those rules give at that instant.
void place_local_time_in_its_zone_offset(App& app);
void apply_entered_julian_date(App& app, double jd);
void refresh_instant_texts(App& app);

// ---- calls_location.cpp: the observer, the destination, local conditions ----
long zone_offset_from_site(App& app);
// The observer's place with no settings file: the most populous town of the
// host's zone (a link name counting as its own), else the first preset site.
ZonedSite first_run_site(App& app);
// The first preset site (the Naval Observatory) and its zone.
ZonedSite preset_first_site();
void draw_local_coordinates(App& app);
void enter_location(App& app, bool destination);  // a city-file failure leaves expected_failure negative
// F6 while the dead reckoning runs: whether the user lets new coordinates
// stop it (always, when it is not running).
bool navigation_may_stop(App& app);
void enter_local_conditions(App& app);

// ---- calls_calendar.cpp: calendar and date displays, alarm, timer ----
void draw_alarm_area(App& app, int mode);  // 1 alarm shown, 0 cleared
void draw_interval_timer_line(App& app);
void draw_calendar_display(App& app);
// The calendar page of a month as display 6 draws it for the program's
// state: its zone offset or rules, the calendar rule, the Moon's phases.
CalendarPageRequest calendar_page_request(App& app, int month, int year, int view);
void draw_date_info_frame(App& app);
void draw_date_info_values(App& app);
void draw_alarm_countdown(App& app);
void enter_alarm_or_timer(App& app);

// ---- sky_alarm_calls.cpp: alarms tied to sky events ----
// The alarm entry's event line: a caution for a code or offset it does not
// take, else the daily question and the alarm set at the next ring (or a
// caution when there is none within a year).
void enter_sky_alarm(App& app, const ParsedSkyAlarm& parsed);
// A sky alarm read from the settings: armed on the first pass.
void restore_sky_alarm(ProgramState& state, const SkyAlarmSpec& spec);
// True when the sky alarm rings now; re-arms it when the instant moved back
// or more than an hour past its ring.
bool sky_alarm_due(App& app);
// After the ring: a daily alarm is set at the next day's ring, else dropped.
void sky_alarm_rang(App& app);
// False until the first pass has found the ring of an alarm read from the settings.
bool sky_alarm_ring_known(const ProgramState& state);
double sky_alarm_seconds_left(const ProgramState& state);
// " Sunrise -30m " for the alarm field's title, " ALARM " for a time alarm.
std::string sky_alarm_field_title(const ProgramState& state);
// "Sunrise -30m, daily: 07:12:00 22-12-2026", the local time of the ring.
std::string sky_alarm_ring_text(const ProgramState& state);

// ---- calls_stars.cpp: the star table, the Target, the tracking display ----
// The Target's apparent place at the current instant, for its rising and setting.
SkyEventTarget sky_event_target_of(App& app);
void load_built_in_tables(App& app);
void draw_target_display(App& app);
void update_target_display(App& app);
// The tracking display's reduction of the Target at the current instant into
// `display` (a body's apparent place handed to it first), without drawing;
// the solar record must be of the same instant (update_solar_data).
void reduce_target_at_instant(App& app, TrackingDisplay& display);
// The same reduction of another target state (a body's place for the pictures).
void reduce_target_at_instant(App& app, const TargetState& targets, TrackingDisplay& display);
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
// The rise and set table of the instant's local date (page 5 of display 8),
// computed unless it already holds this date, site and zone.
const RiseSetTable& update_rise_set_table(App& app);
// The same table for another local date (Julian Date of its 0h) at the
// instant's site and zone: the dates beside the page's own.
RiseSetTable rise_set_table_of_date(App& app, double date_jd);
// The lunar data of the instant (the lunar data page).
const MoonData& update_lunar_data(App& app);

// ---- calls_bodies.cpp: planets, the comet, minor planets, display 9 ----
void update_planet_target(App& app);
// The current body's place of the instant as the tracking display follows it
// (the Moon as seen from the site), from the body's place already computed.
void hand_body_place_to(ProgramState& state, TrackingDisplay& tracking);
// The same for any body (1-8 planets, 9 the comet slot, 10 the Moon) whose
// place `bodies` holds.
void hand_body_place_to(int body, BodyState& bodies, const Site& site, const SolarData& solar,
                        TrackingDisplay& tracking);
void draw_planet_data_frame(App& app);
void draw_planet_data_values(App& app);
void planet_selection(App& app);
void describe_body_target(App& app);
int current_body(App& app);  // 1-9
void select_body(App& app, int body);
void reset_comet_epoch(App& app);

// ---- calls_pictures.cpp: display V (the sky now, round the target) and G ----
void draw_sky_display(App& app);
// The whole sky into a full-screen grid of the terminal's size (SHIFT-V).
void draw_full_sky(App& app, CellGrid& grid);
void draw_day_graph_display(App& app);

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
