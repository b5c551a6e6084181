/*
 * Places text on a red background by setting colours, moving the cursor and printing, in that
 * order. The colours are not restored afterwards, so later output has to set its own.
 */
#include "bodies/body_screen_text.h"

#include <string>

#include "console/colours.h"

namespace korvalis {

void print_on_red(Screen& screen, int row, int column, int foreground, std::string_view utf8) {
    screen.set_colours(foreground, colour::red);
    screen.move_cursor(row, column);
    screen.print(utf8);
}

// Differs from print_on_red only in calling print_text, which takes bytes already in code page
// 437.
void print_bytes_on_red(Screen& screen, int row, int column, int foreground, std::string_view cp437_text) {
    screen.set_colours(foreground, colour::red);
    screen.move_cursor(row, column);
    screen.print_text(cp437_text);
}

void print_table_epoch_labels(Screen& screen, int row, int column, std::string_view epoch_label) {
    // Copied into a string because a string_view cannot be joined to a literal with +.
    const std::string epoch(epoch_label);
    screen.set_colours(colour::bright_white, colour::red);
    screen.move_cursor(row, column);
    // Both labels have 20 characters before the bracket, so the epochs and colons line up.
    screen.print_text("Apparent Right Ascen [" + epoch + "]:");
    screen.move_cursor(row + 1, column);
    screen.print_text("Apparent Declination [" + epoch + "]:");
}

}  // namespace korvalis
