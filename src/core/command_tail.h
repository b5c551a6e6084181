#pragma once
// The command line: an optional data directory and an optional colour option
// (/M, /R, /G in any case, or -m, -r, -g).
#include <string>
#include <string_view>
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

// What the command line asks for before anything is drawn.
enum class CommandRequest { run, help, version, refuse };

struct CommandCheck {
    CommandRequest request = CommandRequest::run;
    std::string message;  // when refused: what is wrong, for standard error
};

// Checks the arguments after the program name: --help (or -h) and
// --version; anything else starting with "-", or a short "/" word that names
// no directory (a DOS-style option), is an unknown option; the one other
// argument allowed is an existing directory.
CommandCheck check_command_line(const std::vector<std::string>& arguments);

// The longest part of a typed value an error message quotes.
inline constexpr std::size_t quoted_value_limit = 80;

// A typed value in quotes for an error message: 'value', or its first 80
// characters (never a UTF-8 character cut in two) and "...".
std::string quoted_value(std::string_view value);

// The arguments after the program name. Of several options the first in the
// order /M, /R, /G wins; the first other argument is the directory.
CommandTail parse_command_tail(const std::vector<std::string>& arguments);

}  // namespace korvalis
