// The observer's place, the destination and the local conditions.
#include <filesystem>

#include "console/cp437.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "location/local_conditions_screen.h"
#include "location/local_coordinates_window.h"
#include "location/location_entry.h"
#include "timekeeping/time_zones.h"
#include "location/places.h"
#include "navigation/navigation_context.h"
#include "navigation/navigation_state.h"

namespace korvalis {

namespace {

// Connects the program state to the location screens. A changed observer's site loses its zone
// correction and is then matched to a named zone. On a first run the site comes from the host's
// zone when the city table knows it, and otherwise from the default.
constexpr int navigation_running = 3;

// Every change of the observer's place made here starts the zone from the
// longitude again, without the user's correction.
void reset_zone_correction(ProgramState& state) {
    state.zone_correction = 0.0;
    state.zone_hours = zone_hours_of(state.daylight_flag, state.zone_correction);
}

}  // namespace

long zone_offset_from_site(App& app) { return derive_zone_offset(app); }

// The most populous town of the host's zone; a link name is a zone of its
// own here (Europe/Copenhagen starts at Copenhagen, not at Berlin), and only
// where no town or zone city bears it does the zone it stands for choose.
ZonedSite first_run_site(App& app) {
    const TimeZones& zones = app.platform().zones;
    const std::string host = zones.zone_spelling(zones.host_zone());
    // Where a settings file is there it gives the site (or, unreadable, the
    // defaults), and the towns need not be read for a place never shown.
    std::error_code error;
    const bool settings_there = std::filesystem::exists(app.state().settings_file, error);
    if (!host.empty() && !settings_there) {
        auto town = places(app).town_of_zone(host);
        if (!town) town = places(app).town_of_zone(zones.link_target(host));
        if (town) {
            // The town's name is UTF-8; a site keeps it in cp437, and whole beside it.
            Site site{site_name_for_storage(cp437(town_site_name(*town))), town->longitude, town->latitude, 0.0f};
            site.full_name = full_name_beside(site.name, town_full_name(*town));
            return {site, host};
        }
    }
    return preset_first_site();
}

ZonedSite preset_first_site() { return {default_local_site(), std::string(preset_sites.front().zone)}; }

void draw_local_coordinates(App& app) {
    ProgramState& s = app.state();
    const bool running = s.navigation_state == navigation_running;
    draw_local_coordinates(app.screen(), s.local_site, s.format_option,
                           NavigationView{running, running && s.navigation.speed_knots > 0});
}

void enter_location(App& app, bool destination) {
    ProgramState& s = app.state();
    CityFilePaths city_file{s.city_file, appendable_file_path(s.file_places, s.city_file)};
    // The search may have moved to the user's own copy even when the screen then fails.
    struct KeepCityFile {
        CityFilePaths& paths;
        std::string& kept;
        ~KeepCityFile() { kept = paths.read; }
    } keep{city_file, s.city_file};
    const LocationChange change =
        enter_location(app.console(), city_file, &places(app), destination, LocationSites{s.local_site, s.destination}, s.format_option);
    if (change == LocationChange::observer) {
        reset_zone_correction(s);
        give_site_its_zone(app);
    }
}

bool navigation_may_stop(App& app) {
    const int mode = app.state().navigation_state;
    if (mode != navigation_mode::first_running_pass && mode != navigation_mode::running) return true;
    Screen& screen = app.screen();
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::yellow, "The dead reckoning is running from your fix.");
    print_at(screen, 7, 3, colour::bright_white, "New LOCAL coordinates stop the navigation.");
    screen.show_cursor();
    print_at(screen, 9, 3, colour::yellow, "Press Y to set them and stop navigating,");
    print_at(screen, 10, 3, colour::yellow, "or any other key to keep navigating: ");
    const Key key = app.console().wait_key();
    return key.is_character() && key.upper() == 'Y';
}

void enter_local_conditions(App& app) {
    ProgramState& s = app.state();
    enter_local_conditions(app.console(), s.local_site.elevation_m, s.local_conditions);
}

}  // namespace korvalis
