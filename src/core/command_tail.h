#pragma once
// The command line: an optional data directory and an optional colour option
// (/M, /R, /G in any case, or -m, -r, -g).
#include <string>
#include <vector>

namespace korvalis {

struct CommandTail {
    int colour_option = 1;          // 1 COLOR unless an option chose another
    bool option_given = false;
    std::string program_path;       // the directory as typed (case kept)
    std::string program_directory;  // the same, with "/" appended when missing
};

// A colour option argument, or -1 when the argument is not one.
int colour_option_of_argument(const std::string& argument);

// The arguments after the program name. Of several options the first in the
// order /M, /R, /G wins; the first other argument is the directory.
CommandTail parse_command_tail(const std::vector<std::string>& arguments);

}  // namespace korvalis
