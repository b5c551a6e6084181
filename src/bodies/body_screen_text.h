#pragma once
// Text placed on the red windows of the body displays and dialogs.
#include <string_view>

#include "console/screen.h"

namespace korvalis {

// UTF-8 source text at (row, column) in `foreground` on red.
void print_on_red(Screen& screen, int row, int column, int foreground, std::string_view utf8);
// Code page 437 text (names, numbers from the text forms) the same way.
void print_bytes_on_red(Screen& screen, int row, int column, int foreground, std::string_view cp437_text);

}  // namespace korvalis
