#include "timekeeping/line_editor.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/unicode_text.h"

namespace korvalis {

namespace {

// Interior of the data-display window (rows 4-15, columns 2-49). An entry
// begun inside it echoes only up to its right edge: the clock panel beside it
// is drawn once at the full redraw and would stay overwritten.
constexpr int window_first_row = 4;
constexpr int window_last_row = 15;
constexpr int window_last_column = 49;

int last_echo_column(int row, int column) {
    const bool in_window = row >= window_first_row && row <= window_last_row && column <= window_last_column;
    return in_window ? window_last_column : screen_columns;
}

// Both forms of the entry: as the screen shows it and as it was typed.
struct EditedLine {
    std::string shown;  // cp437, a byte a character
    std::string typed;  // UTF-8
};

EditedLine edit(Console& console, int clear_width) {
    Screen& screen = console.screen();
    const int row = screen.cursor_row();
    const int column = screen.cursor_column();
    // Columns from the start of the entry to the right edge.
    const int room = last_echo_column(row, column) - column + 1;
    const auto place_cursor = [&](std::size_t length) {
        screen.move_cursor(row, column + std::min(static_cast<int>(length), room - 1));
    };

    EditedLine line;
    std::string& text = line.shown;
    for (;;) {
        const Key key = console.wait_key();
        if (key.is(key_return)) return line;
        if (text.empty() && clear_width > 0) {
            screen.move_cursor(row, column);
            screen.print_spaces(std::min(clear_width, room));
            screen.move_cursor(row, column);
        }
        if (!key.is_character()) continue;
        if (key.code == key_backspace) {
            if (text.empty()) continue;
            text.pop_back();
            line.typed = utf8_prefix(line.typed, text.size());
            if (static_cast<int>(text.size()) < room) {
                screen.put(row, column + static_cast<int>(text.size()), ' ');
            }
            place_cursor(text.size());
        } else if (key.code >= 32) {
            if (static_cast<int>(text.size()) < room) {
                screen.put(row, column + static_cast<int>(text.size()), static_cast<std::uint8_t>(key.code));
            }
            text.push_back(static_cast<char>(key.code));
            line.typed += utf8_encode(key.typed != 0 ? key.typed : cp437_to_unicode(static_cast<std::uint8_t>(key.code)));
            place_cursor(text.size());
        }
    }
}

}  // namespace

std::string edit_line(Console& console, int clear_width) { return edit(console, clear_width).shown; }

std::string edit_typed_line(Console& console, int clear_width) { return edit(console, clear_width).typed; }

}  // namespace korvalis
