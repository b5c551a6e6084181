/*
 * Runs the target selection dialogue on a magenta window and puts the choice into context.targets.
 * target_selection_menu waits for a known key, runs one entry screen or catalog search and
 * returns. The table star screens end in make_table_star_target, while enter_manual_target edits
 * the Target in place, one field after another. Typed positions go through ask_until_valid with a
 * range check, so a field is assigned only after its value has been accepted.
 */
#include "stars/target_selection_screens.h"

#include <cmath>
#include <limits>
#include <string>

#include "console/caution_box.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/keys.h"
#include "console/typed_number.h"
#include "stars/catalog_search_screens.h"
#include "stars/entry_numbers.h"
#include "stars/star_table.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/line_editor.h"
#include "timekeeping/time_entry.h"

namespace korvalis {

namespace {

struct MenuLine {
    int row;
    std::string_view key;
    std::string_view text;
};

constexpr MenuLine menu_lines[] = {
    {5, "F1  ", "Enter USNO Standard Navigation Star Number"},
    {7, "F2  ", "To LOCATE nearest USNO star."},
    {8, "F3  ", "To SEARCH CATALOG by NAME/NUMBER."},
    {9, "F4  ", "To SEARCH CATALOG by RA/DEC."},
    {10, "F5  ", "To SEARCH CATALOG by ALT/AZ."},
    {11, "F6  ", "For MANUAL DATA ENTRY."},
};

void draw_menu(Screen& screen) {
    draw_selection_window(screen);
    for (const MenuLine& line : menu_lines) {
        print_on_selection_window(screen, line.row, 3, colour::bright_white, line.key);
        print_on_selection_window(screen, line.row, 7, colour::yellow, line.text);
    }
    // Row 6 continues the F1 line and has no key, so it is not in menu_lines. Its four leading
    // blanks bring the text to column 7, under the other descriptions.
    print_on_selection_window(screen, 6, 3, colour::yellow, "    (0 thru 57) or Star Name.");
    print_on_selection_window(screen, 12, 3, colour::bright_white, "RETURN ");
    print_on_selection_window(screen, 12, 10, colour::yellow, "To cancel TARGET SELECTION.");
    print_on_selection_window(screen, 14, 3, colour::yellow, "Enter selection: ");
}

// A proper motion line: empty, or text that is no number, is 0; so is a
// number no single-precision field can hold, which would turn the place of
// date into nonsense.
float proper_motion_from_line(std::string_view line) {
    const double value = leading_number(line);
    // The range is tested while the value is still a double, because converting one that float
    // cannot hold is undefined behaviour. An entry of 1e39 returns 0 here and never reaches the
    // cast.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(value);
}

// Editing begins where the prompt ends, so the trailing blanks in the prompts decide the column of
// the input. The colours are set again because printing the prompt changed them.
std::string read_line_at(SelectionContext& context, int row, std::string_view prompt) {
    Screen& screen = context.console.screen();
    print_on_selection_window(screen, row, 3, colour::bright_white, prompt);
    screen.set_colours(colour::yellow, colour::magenta);
    return edit_line(context.console, 0);
}

}  // namespace

// The 0 that stands for a missing angle goes through `valid` like a typed one. It lies inside both
// the altitude and the azimuth range, so RETURN is accepted for either.
double enter_angle_in_range(SelectionContext& context, int row, std::string_view prompt, int caution,
                            bool (*valid)(double)) {
    return ask_until_valid(context, caution, row, [&] {
        print_on_selection_window(context.console.screen(), row, 3, colour::yellow, prompt);
        context.console.screen().set_colours(colour::bright_white, colour::magenta);
        const AngleEntry entry = enter_angle(context.console);
        return entry.result == angle_entered ? entry.value : 0.0;
    }, valid);
}

// Sets colours and cursor on each call, so colours chosen earlier do not survive it. Code that
// reads input after a prompt has to set its own again.
void print_on_selection_window(Screen& screen, int row, int column, int foreground, std::string_view utf8) {
    screen.set_colours(foreground, colour::magenta);
    screen.move_cursor(row, column);
    screen.print(utf8);
}

void draw_selection_window(Screen& screen) { draw_window(screen, colour::magenta, selection_window_title); }

// Blanks columns 3 to 49 of one row, so a prompt can be removed without drawing the window again.
void blank_selection_row(Screen& screen, int row) {
    screen.set_colours(colour::yellow, colour::magenta);
    screen.move_cursor(row, 3);
    screen.print_spaces(47);
}

MenuOutcome target_selection_menu(SelectionContext& context) {
    Screen& screen = context.console.screen();
    // An unknown key rings the bell and comes back here, where the whole menu is drawn afresh.
    for (;;) {
        draw_menu(screen);
        const Key key = context.console.wait_key();
        if (key.is(key_return)) return MenuOutcome::cancelled;
        // Stands after the RETURN test, so RETURN itself does not touch the flag.
        context.targets.minor_planet_active = false;
        if (key.is_extended()) {
            switch (key.code) {
                // `chosen` says that a screen was run, not that the Target changed. The returned
                // bool is dropped, so a star that was not found still leads to the tracking
                // display, with the earlier Target.
                case scan::f1: select_star_by_name_or_number(context); return MenuOutcome::chosen;
                case scan::f2:
                    find_nearest_table_star(context);
                    // find_nearest_table_star leaves the searching status on the screen; it is
                    // taken down here.
                    show_status(screen, status_normal);
                    return MenuOutcome::chosen;
                case scan::f3: search_catalog(context, catalog_search_by_entry); return MenuOutcome::chosen;
                case scan::f4: search_catalog(context, catalog_search_by_ra_dec); return MenuOutcome::chosen;
                case scan::f5: search_catalog(context, catalog_search_by_alt_az); return MenuOutcome::chosen;
                case scan::f6: enter_manual_target(context); return MenuOutcome::chosen;
                default: break;
            }
        }
        screen.bell();
    }
}

bool select_star_by_name_or_number(SelectionContext& context,
                                   const std::function<bool(std::string_view entry)>& other_entry) {
    Screen& screen = context.console.screen();
    // From state 20 on the window is not drawn, and the prompts go over what the screen already
    // holds.
    if (context.navigation_state < 20) draw_selection_window(screen);
    print_on_selection_window(screen, 5, 3, colour::yellow, "Select USNO Standard Navigational Star");
    const std::string entry = upper_case(read_line_at(context, 7, "Enter STAR NAME or STAR NUMBER: "));
    // Asked before the table is searched, so an entry meant for the caller cannot match a star
    // name. It gets the upper-cased text. The default argument is an empty function, which tests
    // false and skips the call.
    if (other_entry && other_entry(entry)) return false;
    const auto star = find_table_star_by_name_or_number(context.targets.star_table, entry);
    // Tests whether a star was found, not its number: star 0 is Polaris and is a valid answer.
    if (!star) {
        show_caution(context.console, selection_caution::star_not_found);
        return false;
    }
    return make_table_star_target(context.targets, *star);
}

// Altitude is settled before azimuth is asked. Latitude, sidereal time and observing conditions
// come from the context, so they must be current before the call. RETURN at both prompts gives
// altitude 0 and azimuth 0, a point on the horizon.
SkyPoint enter_horizon_position(SelectionContext& context) {
    const double altitude = enter_angle_in_range(context, 10, "Enter ALTITUDE (degrees):  ",
                                                 selection_caution::illegal_altitude, is_valid_altitude);
    const double azimuth = enter_angle_in_range(context, 11, "Enter AZIMUTH (degrees):   ",
                                                selection_caution::illegal_azimuth, is_valid_azimuth);
    const SkyPoint point = sky_point_from_horizon(context.horizon, altitude, azimuth, context.latitude,
                                                  context.lmst_seconds, context.conditions);
    context.console.screen().set_colours(colour::yellow, colour::magenta);
    context.console.screen().hide_cursor();
    return point;
}

void find_nearest_table_star(SelectionContext& context) {
    Screen& screen = context.console.screen();
    draw_selection_window(screen);
    print_on_selection_window(screen, 5, 3, colour::bright_white, "Locate nearest USNO Standard Navigation Star");
    print_on_selection_window(screen, 6, 3, colour::bright_white, "using local observer coordinates:");
    const SkyPoint point = enter_horizon_position(context);
    // Shown only once both angles are accepted, since the prompts may keep the user here for a
    // while.
    show_status(screen, status_searching);
    make_table_star_target(context.targets, nearest_table_star(context.targets.star_table, point));
}

void enter_manual_target(SelectionContext& context) {
    Screen& screen = context.console.screen();
    Target& target = context.targets.target;
    draw_selection_window(screen);
    // From here on the Target counts as typed although its position is still the earlier one,
    // which the questions below fall back on.
    begin_typed_target(target);

    // The assignment happens after a value is accepted, so on each new attempt the lambda still
    // reads the old right ascension. The prompts are inside the lambda so that a repeated question
    // shows them again.
    target.ra_hours = ask_until_valid(context, selection_caution::illegal_right_ascension, 5, [&] {
        print_on_selection_window(screen, 5, 3, colour::yellow, "Enter RIGHT ASCENSION (hours); use HH.HHHHHH");
        print_on_selection_window(screen, 6, 3, colour::yellow, "or HH:MM.MMMM or HH:MM:SS.SS format.");
        screen.move_cursor(9, 3);
        const TimeEntry entry =
            enter_time(context.console, "Enter RIGHT ASCENSION:      ", colour::bright_white, colour::yellow,
                       colour::magenta);
        // A time marked U, T or E is no right ascension: the old value stands.
        return entry.kind == time_local ? entry.hours : target.ra_hours;
    }, is_valid_right_ascension);

    target.dec_degrees = ask_until_valid(context, selection_caution::illegal_declination, 5, [&] {
        // The text replaces the right ascension line in the same row; its trailing blank brings it
        // to the same 44 characters, so no letter of the old line remains.
        print_on_selection_window(screen, 5, 3, colour::yellow, "Enter DECLINATION (degrees); use DDD.DDDDDD ");
        print_on_selection_window(screen, 6, 3, colour::yellow, "or DDD,MM.MMM or DDD,MM,SS.SS format.");
        print_on_selection_window(screen, 10, 3, colour::bright_white, "Enter DECLINATION (S=neg):  ");
        screen.set_colours(colour::yellow, colour::magenta);
        const AngleEntry entry = enter_angle(context.console);
        // Nothing typed keeps the declination already held, unlike enter_angle_in_range, which
        // takes it as 0.
        return entry.result == angle_entered ? entry.value : target.dec_degrees;
    }, is_valid_declination);

    print_on_selection_window(screen, 5, 3, colour::yellow, "Enter  RA Proper Motion in SECONDS PER JULIAN");
    print_on_selection_window(screen, 6, 3, colour::yellow, "CENTURY (SS.SSS) or RETURN to skip.            ");
    // RETURN stores 0 here and does not keep the earlier motion, as it would for the position.
    // There is no range check and no second question.
    target.pm_ra = proper_motion_from_line(read_line_at(context, 11, "Enter RA Proper Motion:     "));
    // Overwrites just the first nine characters of row 5, "Enter  RA", and lets the rest of the
    // sentence stand. The double blank in that line is there to make the lengths equal.
    print_on_selection_window(screen, 5, 3, colour::yellow, "Enter DEC");
    target.pm_dec = proper_motion_from_line(read_line_at(context, 12, "Enter DEC Proper Motion:    "));

    // 32 characters and 13 blanks make 45, the length of the proper motion line they cover.
    print_on_selection_window(screen, 5, 3, colour::yellow,
                              "Enter Target Name or Designation" + std::string(13, ' '));
    print_on_selection_window(screen, 6, 3, colour::yellow,
                              "(Press RETURN to skip Target Name)" + std::string(13, ' '));
    // Only the entry is upper-cased; the default name is put in afterwards and keeps its mixed
    // case.
    target.name = typed_target_name(upper_case(read_line_at(context, 13, "Enter TARGET NAME:          ")));
}

}  // namespace korvalis
