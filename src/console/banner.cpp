/*
 * Draws the program's name as eight large letters, each a fixed pattern of five strings printed
 * one below the other. An array of pointers to the patterns gives the spelling, and a letter's
 * index in it gives its column. The cursor position on entry is the top left corner, and the
 * cursor ends on that same row just past the last letter.
 */
#include "console/banner.h"

#include <array>
#include <string_view>

namespace korvalis {
namespace {

using Letter = std::array<std::string_view, 5>;

// Drawn in the same box-drawing style as the big clock digits.
constexpr Letter letter_k = {"║  ╔╝", "║ ╔╝ ", "╠═╣  ", "║ ╚╗ ", "╨  ╚╛"};
constexpr Letter letter_o = {"╔═══╗", "║   ║", "║   ║", "║   ║", "╚═══╝"};
constexpr Letter letter_r = {"╔═══╗", "║   ║", "╠═╦═╝", "║ ╚╗ ", "╨  ╚╛"};
constexpr Letter letter_v = {"╥   ╥", "║   ║", "║   ║", "╚╗ ╔╝", " ╚═╝ "};
constexpr Letter letter_a = {"╔═══╗", "║   ║", "╠═══╣", "║   ║", "╨   ╨"};
constexpr Letter letter_l = {"╥    ", "║    ", "║    ", "║    ", "╚═══╛"};
constexpr Letter letter_i = {"╒╦╕  ", " ║   ", " ║   ", " ║   ", "╘╩╛  "};
constexpr Letter letter_s = {"╔═══╕", "║    ", "╚═══╗", "    ║", "╘═══╝"};

// Narrow letters are padded to five cells, so the step of six leaves one free column after each.
constexpr std::array<const Letter*, 8> name = {&letter_k, &letter_o, &letter_r, &letter_v,
                                               &letter_a, &letter_l, &letter_i, &letter_s};

}  // namespace

void draw_banner(Screen& screen) {
    const int row = screen.cursor_row();
    const int column = screen.cursor_column();
    for (std::size_t i = 0; i < name.size(); ++i) {
        for (std::size_t line = 0; line < 5; ++line) {
            // Row and column were read before the loop because printing moves the cursor; the last
            // letter starts at column + 42.
            screen.move_cursor(row + static_cast<int>(line), column + 6 * static_cast<int>(i));
            screen.print((*name[i])[line]);
        }
    }
    screen.move_cursor(row, column + 48);
}

}  // namespace korvalis
