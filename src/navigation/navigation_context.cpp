/*
 * Small helpers the navigation screens share: text and frame drawing on the window's magenta
 * ground, and readings taken from the program state. The print helpers set the colours and the
 * cursor before writing, and leave those colours set on the screen.
 */
#include "navigation/navigation_context.h"

#include "console/frames.h"
#include "timekeeping/current_instant.h"

namespace korvalis {

void print_at(Screen& screen, int row, int column, int foreground, std::string_view utf8_text) {
    screen.set_colours(foreground, colour::magenta);
    screen.move_cursor(row, column);
    screen.print(utf8_text);
}

// Clipped at the window's last column, which works by bytes because a cp437 letter is one byte and
// one cell. At the last column itself one letter fits; further right the room is zero or negative
// and nothing is printed, the test keeping a negative count from becoming a huge size.
void print_cp437_at(Screen& screen, int row, int column, int foreground, std::string_view cp437_text) {
    screen.set_colours(foreground, colour::magenta);
    screen.move_cursor(row, column);
    const int room = navigation_window_last_column - column + 1;
    screen.print_text(cp437_text.substr(0, room > 0 ? static_cast<std::size_t>(room) : 0));
}

void draw_navigation_window(Screen& screen) { draw_window(screen, colour::magenta, navigation_window_title); }

ObservingConditions observing_conditions_of(const ProgramState& state) {
    return {state.local_site.elevation_m, state.local_conditions.temperature_c,
            static_cast<double>(state.local_conditions.pressure_mb)};
}

bool ut_offset_set(const ProgramState& state) { return clock_ut_offset_is_set(state.clock_ut_offset_seconds); }

}  // namespace korvalis
