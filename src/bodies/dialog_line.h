#pragma once
// One line typed into a dialog of the body selection.
#include <string>

#include "console/console.h"

namespace korvalis {

// Reads up to `max_length` printable characters at (row, column) in yellow
// on red, echoing them; BACKSPACE takes the last one back and RETURN ends
// the line. Other keys are ignored.
std::string read_dialog_line(Console& console, int row, int column, int max_length);

}  // namespace korvalis
