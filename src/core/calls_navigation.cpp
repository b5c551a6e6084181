// Navigation: the F10 menu, dead reckoning and display 12.
#include <algorithm>
#include <cctype>

#include "console/caution_box.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "navigation/navigation_screens.h"
#include "stars/star_table.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

namespace {

constexpr int caution_no_such_star = 12;

// The star prompt of the target selection, inside the navigation window.
std::optional<int> prompt_for_table_star(App& app) {
    Screen& screen = app.screen();
    screen.set_colours(colour::yellow, colour::magenta);
    screen.move_cursor(5, 3);
    screen.print("Select USNO Standard Navigational Star");
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.move_cursor(7, 3);
    screen.print("Enter STAR NAME or STAR NUMBER: ");
    screen.set_colours(colour::yellow, colour::magenta);
    std::string entry = edit_line(app.console(), 0);
    std::transform(entry.begin(), entry.end(), entry.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    TargetState& targets = app.state().targets;
    const std::optional<std::int32_t> star = find_table_star_by_name_or_number(targets.star_table, entry);
    if (!star) {
        show_caution(app.console(), caution_no_such_star);
        return std::nullopt;
    }
    make_table_star_target(targets, *star);
    return *star;
}

NavigationContext context_of(App& app) {
    return {app.console(), app.state(), [&app] { draw_local_coordinates(app); },
            [&app] { return prompt_for_table_star(app); }};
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
    state.local_site.longitude = state.navigation.fix_longitude;
    state.local_site.latitude = state.navigation.fix_latitude;
}

}  // namespace korvalis
