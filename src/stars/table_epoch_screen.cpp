/*
 * Runs the dialog that changes the epoch of the star data. The first window shows the present
 * epoch and waits for Y or RETURN; the second lists the accepted date forms and reads one. The
 * entry then passes through table_epoch_from_entry to set_table_epoch, the only step here that
 * alters the Target and the table. RETURN therefore means two things: at the first window it
 * leaves everything unchanged, at the second it restores J2000.0.
 */
#include "stars/table_epoch_screen.h"

#include <string_view>

#include "astro/epoch_label.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/keys.h"
#include "stars/selection_context.h"
#include "stars/star_table_epoch.h"
#include "timekeeping/date_entry.h"

namespace korvalis {

namespace {

void draw_epoch_window(Screen& screen) {
    draw_window(screen, colour::magenta, " SET STAR DATABASE EPOCH ");
    screen.show_cursor();
}

void draw_current_epoch(Screen& screen, const TargetState& targets) {
    print_on_selection_window(screen, 5, 3, colour::bright_white, "The internal database is now set to:");
    print_on_selection_window(screen, 7, 3, colour::yellow, "      Standard Epoch ");
    print_epoch_label(screen, targets.epoch_jd, targets.epoch_prefix);
    constexpr std::string_view lines[] = {"To precess the data to another epoch, press",
                                          "'Y'. To cancel precession, press RETURN and", "resume normal operation."};
    // The three lines take rows 9 to 11, which leaves row 12 blank above the question on row 13.
    int row = 9;
    for (const std::string_view line : lines) print_on_selection_window(screen, row++, 3, colour::bright_white, line);
    print_on_selection_window(screen, 13, 3, colour::yellow, "Press Y to continue or RETURN to cancel: ");
}

void draw_epoch_forms(Screen& screen) {
    constexpr std::string_view intro[] = {"To precess the internal star data, enter the",
                                          "new epoch or press RETURN to restore all data",
                                          "to epoch J2000.0. A new epoch may be entered",
                                          "using any of the following formats:"};
    constexpr std::string_view forms[] = {
        "Calendar Date:           dd[.ddd],mm,yyyy", "Day of current year:     Dddd[.dd|:hh:mm:ss]",
        "Julian/Besselian Epoch:  [J|B]yyyy.yyyyyy", "JD/DJD/MJD/TJD/GSD Date: XXXddddddd.dddddd",
        "Current JD ± nnn days:   ±nnn",            "Current JD @ 0h UT:      #",
        "Current JD and time:     *"};
    // One row counter runs through both lists: the introduction fills rows 4 to 7 and the forms
    // rows 8 to 14. The date prompt is placed on row 15, so a line added to either list would run
    // into it unless the prompt moves too.
    int row = 4;
    for (const std::string_view line : intro) print_on_selection_window(screen, row++, 3, colour::bright_white, line);
    for (const std::string_view line : forms) print_on_selection_window(screen, row++, 6, colour::bright_white, line);
}

}  // namespace

void set_star_table_epoch(Console& console, TargetState& targets, PrecessionAngles& angles, double now_jd,
                          CalendarRule rule) {
    Screen& screen = console.screen();
    show_status(screen, status_blank);
    draw_epoch_window(screen);
    draw_current_epoch(screen, targets);
    // Keys other than RETURN and Y are ignored and the wait goes on. Leaving by RETURN puts back
    // the normal status line that was blanked above.
    for (;;) {
        const Key key = console.wait_key();
        if (key.is(key_return)) {
            show_status(screen, status_normal);
            return;
        }
        if (key.upper() == 'Y') break;
    }

    draw_epoch_window(screen);
    draw_epoch_forms(screen);
    screen.move_cursor(15, 3);
    const DateEntry entry = enter_date(console, "Enter new Epoch or RETURN:  ", colour::yellow, colour::bright_white,
                                       colour::magenta, now_jd, rule);
    // Shown before the work starts, since a new epoch can mean precessing all 58 rows.
    show_status(screen, status_calculating);
    set_table_epoch(targets, angles, table_epoch_from_entry(entry.kind, entry.value));
    show_status(screen, status_normal);
}

}  // namespace korvalis
