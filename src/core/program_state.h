#pragma once
// The one program-wide state record. Each subsystem's own records are members,
// declared in the folder that owns them.
#include <array>
#include <optional>
#include <string>

#include "astro/precession.h"
#include "astro/rise_set.h"
#include "astro/lunar_data_page.h"
#include "astro/moon_data.h"
#include "astro/rise_set_page.h"
#include "astro/sky_events.h"
#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "bodies/body_state.h"
#include "location/local_conditions.h"
#include "platform/file_storage.h"
#include "location/site.h"
#include "location/places.h"
#include <memory>
#include <vector>
#include "navigation/navigation_state.h"
#include "precise/theory_choice.h"
#include "pictures/picture_state.h"
#include "stars/target.h"
#include "stars/target_display.h"
#include "timekeeping/current_instant.h"
#include "timekeeping/instant_entry.h"
#include "timekeeping/leap_second_table.h"
#include "timekeeping/sky_alarm.h"

namespace korvalis {

enum DisplayMode : int {
    tracking = 0, local_time = 1, utc_time = 2, local_sidereal = 3, greenwich_sidereal = 4,
    dynamical_time = 5, calendar_display = 6, date_info = 7, solar_data = 8, planet_data = 9,
    alarm_countdown = 10, interval_timer_display = 11, navigation_display = 12,
    // The pictures: V the sky now (V again round the target), G the day's altitudes.
    sky_display = 13, day_graph_display = 14
};

enum ClockState : int { clocks_off = 0, clocks_on = 1, simulation = -1 };

struct IntervalTimer {
    int state = -1;                  // 1 running, -1 stopped
    double start_seconds = 0.0;      // whole seconds of the day at start
    double start_day = 0.0;          // day number at start
    double accumulated_seconds = 0.0;
    double running_seconds = 0.0;
    bool running() const { return state == 1; }
};

// The zone of the town nearest a reckoned position when it was last looked up.
struct ReckonedZone {
    double longitude = 0, latitude = 0;  // degrees
    std::string zone;                    // empty at sea
    bool looked_up = false;
};

struct ProgramState {
    int display_mode = local_time;
    int previous_display_mode = local_time;
    int clock_state = clocks_on;
    bool simulation_armed = false;
    int colour_option = 1;
    std::array<int, 6> second_clock_selector = {0, 1, 2, 3, 4, 5};  // indexed 1-5
    int solar_page = 0;
    int planet_view = 1;
    int target_view = 1;
    int calendar_view = 1;
    int calendar_month = 1;
    int calendar_year = 2000;
    bool big_position_view = false;
    int format_option = 1;
    IntervalTimer interval_timer;
    bool alarm_set = false;
    bool alarm_sound_pending = false;
    double alarm_seconds = 0.0;
    std::string alarm_text;
    // An alarm tied to a sky event; alarm_seconds and alarm_text then hold
    // the local time of day it rings at.
    std::optional<ArmedSkyAlarm> sky_alarm;
    // The site, zone offset and theory the sky alarm's ring was found for.
    SkyEventObserver sky_alarm_observer;
    int calendar_flag = 1;
    int navigation_state = 0;
    long zone_offset_seconds = 0;
    long zone_offset_at_redraw = 0;
    std::string program_directory;   // the directory given on the command line: empty or ending in "/"
    FilePlaces file_places;          // where the program's files are looked for
    std::string program_path;        // the directory as given on the command line
    std::string ice_fa_path;
    std::string star_catalog_file;
    std::string city_file;
    std::string minor_planet_file;
    std::string settings_file;
    bool settings_left_alone = false;  // the settings file is there but could not be read: never overwritten
    std::string preset_command;
    std::string version_tag = "9117";
    int ice_fa_flag = 0;
    int daylight_flag = 0;
    int daylight_mode = 0;
    double zone_correction = 0.0;
    int location_choice = 0;         // 0 observer, 1 destination
    int expected_failure = 0;
    bool old_settings_deleted = false;
    bool settings_save_failed = false;  // the end's save failed: the run ends with status 1
    long clock_ut_offset_seconds = 100000;  // 100000: not set
    int greeting_day = 22, greeting_month = 4;

    // The theory of places every screen and one-shot mode computes with.
    Theory theory = Theory::precise;

    // ---- Time scales, zones and the entry of times and dates ----
    CurrentInstant instant;
    double zone_hours = 0.0;                  // daylight_flag + zone_correction
    std::string local_zone_abbreviation;      // set with the legend of the local-time display
    std::string zone_rules_abbreviation;      // the tz database's, while the site's zone rules are in force
    // The towns and zone cities with their index, built once when first needed.
    std::shared_ptr<const Places> places;
    // What was done about an unknown zone of the settings file, for a
    // one-shot command to tell; empty when nothing was.
    std::string zone_notice;
    ReckonedZone reckoned_zone;
    std::string dynamical_time_label = "TDT"; // "TDT" after 1971, else "ET"
    InstantEntryFlags instant_entry;          // how F3's time and date were typed
    LeapSecondTable leap_seconds = built_in_leap_second_table();  // the system's list when it reads soundly

    // ---- The observer, the destination and the local conditions ----
    Site local_site = default_local_site();
    std::string site_zone{preset_sites.front().zone};  // the observer's tz database zone; empty when none is known
    Site destination;
    LocalConditions local_conditions;

    // ---- Calendar screens, alarm and timer ----
    std::string alarm_countdown_text;  // hh:mm:ss left to the alarm
    int last_hundreds_digit = -1;      // of the timer's days last drawn big; -1 after a negative total

    // ---- Stars and the Target ----
    TargetState targets = start_up_target_state();
    TrackingDisplay tracking;  // display 0: the values of the last pass and its caches

    // ---- Solar-system bodies ----
    int body_index = 0;  // 1-8 the planets, 9 the comet slot; 0 until a body is chosen
    BodyState bodies;

    // ---- Navigation ----
    NavigationState navigation;

    // ---- Ephemeris ----
    double ephemeris_start_jd = 0.0;      // UT Julian Date of the first line
    double ephemeris_interval_days = 1.0;
    int ephemeris_count = 10;
    int ephemeris_equinox = 1;            // 2: mean place of the table epoch, else apparent place of date
    int ephemeris_device = 0;             // 0 screen, 1 printer, 2 file
    std::string ephemeris_file;           // the file of the last ephemeris sent to one
    int ephemeris_failure = 0;            // failure category of the last ephemeris, 0 when it was written

    // ---- Solar data ----
    SolarData solar;
    SunOfDate sun;
    PrecessionAngles solar_precession;  // the pair (date, table epoch) of the Sun's epoch vector
    RiseSetTable rise_set;
    RiseSetPageState rise_set_page;
    MoonData moon;  // the lunar data page's

    // ---- Pictures ----
    PictureState pictures;

    // ---- Settings file and program options ----
};

}  // namespace korvalis
