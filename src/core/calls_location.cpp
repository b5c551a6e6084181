// The observer's place, the destination and the local conditions.
#include "core/app.h"
#include "core/screen_calls.h"
#include "location/local_conditions_screen.h"
#include "location/local_coordinates_window.h"
#include "location/location_entry.h"
#include "timekeeping/time_zones.h"
#include "location/zone_cities.h"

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

ZonedSite first_run_site(App& app) {
    const std::string host = app.platform().zones.host_zone();
    if (!host.empty()) {
        if (const auto site = site_of_zone_city(zone_cities(app), host)) return *site;
    }
    // Reached with an empty host zone or one that matches no city. The default site is paired with
    // the zone of the first preset.
    return {default_local_site(), std::string(preset_sites.front().zone)};
}

void draw_local_coordinates(App& app) {
    ProgramState& s = app.state();
    const bool running = s.navigation_state == navigation_running;
    draw_local_coordinates(app.screen(), s.local_site, s.format_option,
                           NavigationView{running, running && s.navigation.speed_knots > 0});
}

void enter_location(App& app, bool destination) {
    ProgramState& s = app.state();
    const LocationChange change =
        enter_location(app.console(), s.city_file, destination, LocationSites{s.local_site, s.destination}, s.format_option);
    // A change of destination leaves the zone alone. Neither step here rewrites
    // zone_offset_seconds, so the new offset counts only after derive_zone_offset has run and its
    // result is stored.
    if (change == LocationChange::observer) {
        reset_zone_correction(s);
        give_site_its_zone(app);
    }
}

void enter_local_conditions(App& app) {
    ProgramState& s = app.state();
    enter_local_conditions(app.console(), s.local_site.elevation_m, s.local_conditions);
}

}  // namespace korvalis
