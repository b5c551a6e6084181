#pragma once
// Text placed on the red windows of the body displays and dialogs.
#include <string_view>

#include "console/screen.h"

namespace korvalis {

// UTF-8 source text at (row, column) in `foreground` on red.
void print_on_red(Screen& screen, int row, int column, int foreground, std::string_view utf8);
// Code page 437 text (names, numbers from the text forms) the same way.
void print_bytes_on_red(Screen& screen, int row, int column, int foreground, std::string_view cp437_text);

// The two labels of the place referred to the table epoch (cp437 label text
// of the epoch, e.g. "J2000.0"), on `row` and the row below.
void print_table_epoch_labels(Screen& screen, int row, int column, std::string_view epoch_label);

}  // namespace korvalis
