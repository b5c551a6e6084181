#pragma once
// Whether the terminal named by TERM can show the program's screen at all,
// asked of terminfo before the screen is taken, so an unusable terminal gets
// a message instead of a garbled screen.
#include <string>

namespace korvalis {

// Empty when the terminal can be drawn on; else the reason, in words.
// `term` is the value of TERM (nullptr when unset); `descriptor` the
// terminal's file descriptor.
std::string terminal_unusable_reason(const char* term, int descriptor);

}  // namespace korvalis
