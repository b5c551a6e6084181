#pragma once
// Whether the terminal named by TERM can show the program's screen at all,
// asked of terminfo before the screen is taken, so an unusable terminal gets
// a message instead of a garbled screen.
#include <string>
#include <vector>

namespace korvalis {

// Empty when the terminal can be drawn on; else the reason, in words.
// `term` is the value of TERM (nullptr when unset); `descriptor` the
// terminal's file descriptor.
std::string terminal_unusable_reason(const char* term, int descriptor);

// The request to enlarge a terminal of `terminal_columns` x `terminal_rows`: "Please enlarge
// the terminal to 80 x 25 (it is C x R)", broken between words into lines
// that fit the width (whole down to 20 x 5; a smaller one shows what fits).
std::vector<std::string> enlarge_message_lines(int terminal_columns, int terminal_rows);

}  // namespace korvalis
