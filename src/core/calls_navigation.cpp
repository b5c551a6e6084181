// Navigation: the F10 menu, dead reckoning and display 12.
#include "core/app.h"
#include "core/screen_calls.h"
#include "navigation/dead_reckoning.h"
#include "navigation/navigation_screens.h"
#include "stars/target_selection_screens.h"

namespace korvalis {

namespace {

// The star prompt of the target selection; the navigation state (above 100
// while sights are entered) keeps the navigation window on the screen.
std::optional<int> prompt_for_table_star(App& app, const NavigationContext::OtherEntry& other_entry) {
    ProgramState& state = app.state();
    SelectionContext context{
        .console = app.console(),
        .targets = state.targets,
        .horizon = state.tracking.horizon,
        .latitude = state.local_site.latitude,
        .lmst_seconds = state.instant.lmst_seconds,
        .conditions = observing_conditions_of(state),
        .navigation_state = state.navigation_state,
        .catalog_file = state.star_catalog_file,
        .format_option = state.format_option,
    };
    if (!select_star_by_name_or_number(context, other_entry)) return std::nullopt;
    return state.targets.target.number;
}

NavigationContext context_of(App& app) {
    return {app.console(), app.state(), [&app] { draw_local_coordinates(app); },
            [&app](const NavigationContext::OtherEntry& other_entry) { return prompt_for_table_star(app, other_entry); },
            [&app](double longitude, double latitude, double jd) {
                return zone_offset_near_town(app, longitude, latitude, jd);
            }};
}

}  // namespace

void advance_navigation(App& app) {
    NavigationContext context = context_of(app);
    dead_reckoning_step(context);
}

void draw_navigation_display(App& app, int navigation_state) {
    NavigationContext context = context_of(app);
    navigation(context, navigation_state);
}

void draw_big_position(App& app) {
    NavigationContext context = context_of(app);
    draw_big_navigation_position(context);
}

void navigation_menu_screen(App& app) {
    NavigationContext context = context_of(app);
    navigation(context, app.state().navigation_state);
}

void take_navigation_fix(App& app) {
    ProgramState& state = app.state();
    // The fix is typed without a range test; at its own instant the run
    // gives the same place brought onto the globe.
    const GeoPosition fix = dead_reckoning_position(state.navigation, state.navigation.fix_jd);
    state.local_site.longitude = fix.longitude;
    state.local_site.latitude = fix.latitude;
}

}  // namespace korvalis
