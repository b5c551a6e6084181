/*
 * Gives each row of a help screen its place in the window without drawing it. Rows are numbered
 * down from a fixed start; body text shares one column, while notices are centred by their width
 * in cells.
 */
#include "help/help_layout.h"

#include <cmath>

#include "console/cp437.h"

namespace korvalis {

int help_text_width(std::string_view utf8) { return static_cast<int>(cp437(utf8).size()); }

std::vector<PlacedLine> place_help_body(const HelpScreen& screen) {
    std::vector<PlacedLine> placed;
    int row = help_window::body_row;
    for (const auto& line : screen.lines) placed.push_back({row++, help_window::body_column, line.text, line.hint});
    return placed;
}

std::vector<PlacedLine> place_notice_lines(const HelpScreen& screen) {
    std::vector<PlacedLine> placed;
    int row = help_window::notice_row;
    for (const auto& line : screen.lines) {
        // Halves go to the even neighbour, as everywhere text is centred.
        const double margin = (help_window::width - help_text_width(line.text)) / 2.0;
        // Texts of 45 and 43 cells leave margins of 1.5 and 2.5; both round to 2 and start in
        // column 4.
        const int column = help_window::left + static_cast<int>(std::nearbyint(margin));
        placed.push_back({row++, column, line.text, line.hint});
    }
    return placed;
}

}  // namespace korvalis
