#pragma once
// KORVAMAN, the help screens program: the main menu of the function keys and
// one-key commands, and the help screens it opens, until SPACE on the menu.
#include <string_view>

#include "console/console.h"
#include "help/help_book.h"

namespace korvalis {

// The colour option of the command tail: after leading blanks, "0" MONO,
// "2" RED, "3" GREEN, anything else COLOR.
int help_colour_option(std::string_view command_tail);

// Runs the viewer on the console until SPACE on the main menu; leaves the
// screen cleared in bright white on black. Returns the exit status (0).
int run_help_viewer(Console& console, std::string_view command_tail);
int run_help_viewer(Console& console, std::string_view command_tail, const HelpBook& book);

}  // namespace korvalis
