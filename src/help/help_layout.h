#pragma once
// Where the help texts go in the help window, worked out apart from the
// drawing so that every screen's place can be checked against the window.
#include <string>
#include <string_view>
#include <vector>

#include "help/help_book.h"

namespace korvalis {

namespace help_window {
// Interior of the help window; its frame takes one more row and column on
// every side (rows 3-25, columns 1-50).
inline constexpr int top = 4, left = 2, bottom = 24, right = 49;
inline constexpr int width = right - left + 1;
inline constexpr int title_row = 5, title_column = 4, chain_title_column = 3;
inline constexpr int body_row = 7, body_column = 3, last_body_row = 22;
inline constexpr int prompt_row = 23, second_prompt_row = 24, prompt_column = 6;
inline constexpr int notice_row = 12, last_notice_row = 19;
inline constexpr int longest_line = 47;
}  // namespace help_window

struct PlacedLine {
    int row = 0;
    int column = 0;
    std::string text;  // UTF-8
    bool hint = false;
};

// Cells a text takes on the screen (one per code-page-437 character).
int help_text_width(std::string_view utf8);

// The body rows of a help screen, from row 7 down; nothing is cut here.
std::vector<PlacedLine> place_help_body(const HelpScreen& screen);

// The notice lines of the F1 window, centred from row 12 down.
std::vector<PlacedLine> place_notice_lines(const HelpScreen& screen);

}  // namespace korvalis
