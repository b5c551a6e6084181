#pragma once
// When another program takes the terminal, curses leaves its own screen, and
// on most terminals what KORVALIS last drew (a prompt such as "Enter EXIT to
// return to KORVALIS", the main screen above a clock setter) would vanish.
// The rows are written again as plain text on the terminal the program gets.
#include <string>
#include <vector>

#include "console/screen.h"

namespace korvalis {

struct HandoverRow {
    int row = 0;               // 1-25
    int foreground = 7;        // of the row's first non-blank cell, 0-15
    std::string text;          // the row up to its last non-blank cell
};

// The rows that show something, as UTF-8 glyphs or ASCII stand-ins.
std::vector<HandoverRow> handover_rows(const Screen& screen, bool unicode);

}  // namespace korvalis
