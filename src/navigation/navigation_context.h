#pragma once
// What the navigation screens work on: the console, the program state, and
// the few screens of other subsystems they hand over to.
#include <functional>
#include <optional>
#include <string_view>

#include "astro/altitude_correction.h"
#include "console/console.h"
#include "core/program_state.h"

namespace korvalis {

struct NavigationContext {
    Console& console;
    ProgramState& state;
    // The local-coordinates window, redrawn while the observer moves.
    std::function<void()> draw_local_coordinates;
    // The star prompt of the target selection (rows 5 and 7 of the window):
    // the table star it made the Target, or nothing when the entry named none
    // or was one that `other_entry` took (true) for the caller.
    using OtherEntry = std::function<bool(std::string_view entry)>;
    std::function<std::optional<int>(const OtherEntry& other_entry)> select_star;
    // The offset (seconds) of the zone of the nearest town within reach of a
    // position (degrees), at the instant's Julian Date; nothing at sea, where
    // the nautical zone of the longitude holds.
    std::function<std::optional<long>(double longitude, double latitude, double jd)> zone_offset_near_town = {};
};

// Every navigation screen is drawn in this window, on magenta.
inline constexpr std::string_view navigation_window_title = " KORVALIS NAVIGATION INFORMATION ";

// The window's inside: rows 4 to 15, columns 2 to 49.
inline constexpr int navigation_window_last_column = 49;

// Text at a place in a foreground colour on the window's magenta.
void print_at(Screen& screen, int row, int column, int foreground, std::string_view utf8_text);
// The same for code page 437 bytes (angles with their degree sign).
// A value, cut at the window's right edge: however wide a number comes out,
// nothing of it lands on the frame or the panels beside the window.
void print_cp437_at(Screen& screen, int row, int column, int foreground, std::string_view cp437_text);

void draw_navigation_window(Screen& screen);

// The eye's height and the air of the observer, for dip and refraction.
ObservingConditions observing_conditions_of(const ProgramState& state);

// The UT offset of the computer's clock counts as set up to a day.
bool ut_offset_set(const ProgramState& state);

}  // namespace korvalis
