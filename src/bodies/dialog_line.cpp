/*
 * Edits one line in place: the string and the screen change together, so the text's length gives
 * the cursor column on every pass.
 */
#include "bodies/dialog_line.h"

#include "console/colours.h"

namespace korvalis {

std::string read_dialog_line(Console& console, int row, int column, int max_length) {
    Screen& screen = console.screen();
    std::string text;
    screen.set_colours(colour::yellow, colour::red);
    screen.show_cursor();
    for (;;) {
        screen.move_cursor(row, column + static_cast<int>(text.size()));
        const Key key = console.wait_key();
        if (key.is(key_return)) break;
        // 127 is the DEL code, which some terminals send for the backspace key.
        if (key.is(key_backspace) || key.is(127)) {
            // Without this, pop_back would act on an empty string.
            if (text.empty()) continue;
            text.pop_back();
            screen.move_cursor(row, column + static_cast<int>(text.size()));
            // Printing the blank may move the cursor; the next pass sets it again.
            screen.print_spaces(1);
        } else if (key.is_character() && key.code >= 32 && key.code < 127 &&
                   static_cast<int>(text.size()) < max_length) {
            screen.move_cursor(row, column + static_cast<int>(text.size()));
            text += static_cast<char>(key.code);
            screen.print_text(std::string(1, static_cast<char>(key.code)));
        }
    }
    screen.hide_cursor();
    return text;
}

}  // namespace korvalis
