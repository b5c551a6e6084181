#pragma once
// The key-by-key line entry every prompt of the program reads with.
#include <string>

#include "console/console.h"

namespace korvalis {

// Reads a line at the cursor in the current colours until RETURN. The first
// key on an empty line blanks `clear_width` columns (an old value shown
// there), stopping at the right edge; 0 clears nothing. Backspace drops the
// last character; function keys, arrows, ESC and other control keys are
// ignored. There is no length limit: characters past column 80 are kept but
// no longer echoed, so the echo never leaves its row. An entry begun inside
// the data-display window echoes only up to the window's right edge
// (column 49), so it never runs over the clock panel.
std::string edit_line(Console& console, int clear_width);

// The same entry, giving the text as typed in UTF-8: a letter the screen
// cannot show is echoed as "?" but kept. For names bound for a UTF-8 file or
// compared with one.
std::string edit_typed_line(Console& console, int clear_width);

}  // namespace korvalis
