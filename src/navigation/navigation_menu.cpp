// The F10 menu and the UT offset of the computer's clock.
#include <cmath>

#include "console/caution_box.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "console/typed_number.h"
#include "navigation/navigation_screens.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

namespace {

// Runs the F10 menu and the screen that sets the UT offset, the setting that unlocks the data,
// destination and star sight functions. The menu waits for a key, then opens a screen and returns,
// or sounds the bell, or redraws itself. The offset screen stores its result in ProgramState, and
// its return value tells the menu whether to come back with the functions now available or to
// close.
constexpr int caution_no_ut_offset = 61;
// An offset beyond half a day either way is no time zone.
constexpr double widest_ut_offset_seconds = 43200.0;

// Without an offset the list shrinks to F1, F5 and F10, with F5 moved up to row 8 to make room for
// the explanation. The prompt is printed last so that the cursor rests behind it.
void draw_menu(NavigationContext& context) {
    Screen& screen = context.console.screen();
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::yellow, "Navigation functions available are:");
    print_at(screen, 7, 8, colour::bright_white, "F1 = Show current NAVIGATION DATA");
    if (ut_offset_set(context.state)) {
        print_at(screen, 8, 8, colour::bright_white, "F2 = Set current NAVIGATION DATA");
        print_at(screen, 9, 8, colour::bright_white, "F3 = Set current DESTINATION DATA");
        print_at(screen, 10, 8, colour::bright_white, "F4 = Set current STAR SIGHT DATA");
        print_at(screen, 11, 8, colour::bright_white, "F5 = Select USNO Navigation Stars");
    } else {
        print_at(screen, 8, 8, colour::bright_white, "F5 = Select USNO Navigation Stars");
        print_at(screen, 9, 8, colour::yellow, "Before using other NAVIGATION functions,");
        print_at(screen, 10, 8, colour::yellow, "you must set a UT OFFSET with F10 (it");
        print_at(screen, 11, 8, colour::yellow, "moves no clock: the computer keeps UTC).");
    }
    print_at(screen, 13, 7, colour::bright_white, "F10 = Set Computer UT TIME ZONE OFFSET");
    screen.show_cursor();
    print_at(screen, 15, 3, colour::yellow, "Select function or press RETURN to cancel: ");
}

// The seconds a typed offset in hours stands for, or "not set" outside a day.
long ut_offset_of_entry(const std::string& line) {
    // An entry of 5.5 gives 19800 seconds. The range is open at the lower end: 12 gives 43200 and
    // is accepted, while -12 gives -43200 and is not, so the two names of the same half-day shift
    // do not both occur. Rounding comes first, so the limits apply to the whole seconds that are
    // stored.
    const double seconds = std::round(leading_number(line) * 3600.0);
    if (seconds > -widest_ut_offset_seconds && seconds <= widest_ut_offset_seconds) return static_cast<long>(seconds);
    return clock_ut_offset_not_set;
}

}  // namespace

// The outer loop redraws the menu and the inner one waits for keys, so a break from the inner loop
// means a fresh window and a continue means waiting on the old one.
void navigation_menu(NavigationContext& context) {
    for (;;) {
        draw_menu(context);
        for (;;) {
            const Key key = context.console.wait_key();
            if (key.is_character()) return;  // RETURN and every ordinary key leave
            const bool needs_offset = key.code == scan::f2 || key.code == scan::f3 || key.code == scan::f4;
            // The short menu does not list these keys, but they can still be pressed, so the
            // offset is checked here too. The break redraws the menu after the caution.
            if (needs_offset && !ut_offset_set(context.state)) {
                show_caution(context.console, caution_no_ut_offset);
                break;
            }
            switch (key.code) {
                case scan::f1: show_navigation_data(context, false); return;
                // Only the mode is set here; the data screen opens when navigation() is next
                // called with it.
                case scan::f2: context.state.navigation_state = navigation_mode::set_not_running; return;
                case scan::f3: enter_destination(context); return;
                case scan::f4: enter_star_sights(context); return;
                case scan::f5: list_visible_stars(context); return;
                case scan::f10:
                    // True means an offset was entered, and the menu is redrawn because its list
                    // may have changed. False closes the menu as well.
                    if (!ut_offset_screen(context)) return;
                    break;
                // Inside the switch, continue applies to the inner key loop and so skips the break
                // below that would redraw the menu.
                default: context.console.screen().bell(); continue;
            }
            break;
        }
    }
}

// The first key decides everything: RETURN leaves the offset alone, SPACE removes it, '*' takes
// the present zone, and any other character begins a number.
bool ut_offset_screen(NavigationContext& context) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    draw_navigation_window(screen);
    static constexpr const char* lines[] = {
        // The computer's clock keeps UTC: the offset is read by no clock.
        "The computer's clock keeps UTC; KORVALIS",    "reads it with no offset, so the offset set",
        "here moves no clock. Setting one enables",    "NAVIGATION DATA, DESTINATION and SIGHTS and",
        "sets the zone correction to 0. Press '*' to", "take the zone shown or enter hours; RETURN",
        "skips, SPACE disables UT OFFSET/NAVIGATION.",
    };
    // The count of 7 must match the array; the lines fill rows 5 to 11 and leave row 13 for the
    // current offset.
    for (int i = 0; i < 7; ++i) print_at(screen, 5 + i, 3, colour::bright_white, lines[i]);
    print_at(screen, 13, 3, colour::yellow, "The current UT OFFSET is: ");
    if (ut_offset_set(state)) {
        screen.print(format_picture("###.## hours", static_cast<double>(state.clock_ut_offset_seconds) / 3600.0));
    } else {
        screen.print("(disabled)");
    }
    screen.show_cursor();
    print_at(screen, 15, 3, colour::bright_white, "Enter UT TIME ZONE OFFSET (hours): ");
    screen.set_colours(colour::yellow, colour::magenta);
    for (;;) {
        const Key key = context.console.wait_key();
        // Nothing has been typed yet, so there is nothing to delete, and neither Escape nor an
        // extended key may become the first character of the number.
        if (!key.is_character() || key.code == key_backspace || key.code == key_escape) continue;
        if (key.code == key_return) return false;
        if (key.code == ' ') {
            if (!ut_offset_set(state)) state.navigation_state = navigation_mode::back_on_fix;
            state.clock_ut_offset_seconds = clock_ut_offset_not_set;
            return false;
        }
        if (key.code == '*') {
            state.clock_ut_offset_seconds = state.zone_offset_seconds;
        } else {
            // The first key has already been taken from the keyboard, so it is echoed by hand and
            // put in front of the rest: '5' followed by ".5" is read as 5.5 hours.
            const std::string first(1, static_cast<char>(key.code));
            screen.print_text(first);
            state.clock_ut_offset_seconds = ut_offset_of_entry(first + edit_line(context.console, 0));
        }
        // Reached for '*' and for a typed number alike, including one out of range, which leaves
        // the offset not set and brings the short menu back.
        state.zone_correction = 0.0;
        return true;
    }
}

}  // namespace korvalis
