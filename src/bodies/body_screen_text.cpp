#include "bodies/body_screen_text.h"

#include "console/colours.h"

namespace korvalis {

void print_on_red(Screen& screen, int row, int column, int foreground, std::string_view utf8) {
    screen.set_colours(foreground, colour::red);
    screen.move_cursor(row, column);
    screen.print(utf8);
}

void print_bytes_on_red(Screen& screen, int row, int column, int foreground, std::string_view cp437_text) {
    screen.set_colours(foreground, colour::red);
    screen.move_cursor(row, column);
    screen.print_text(cp437_text);
}

}  // namespace korvalis
