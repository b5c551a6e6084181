#include "core/command_tail.h"

#include <array>
#include <filesystem>

namespace korvalis {

// The results also index seen in parse_command_tail, so a code above 3 would need a larger array
// there.
int colour_option_of_argument(const std::string& argument) {
    if (argument.size() != 2 || (argument[0] != '/' && argument[0] != '-')) return -1;
    switch (argument[1]) {
        case 'M': case 'm': return 0;
        case 'R': case 'r': return 2;
        case 'G': case 'g': return 3;
        default: return -1;
    }
}

std::string quoted_value(std::string_view value) {
    std::size_t end = 0, characters = 0;
    while (end < value.size() && characters < quoted_value_limit) {
        ++end;
        while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    return "'" + std::string(value.substr(0, end)) + (end < value.size() ? "...'" : "'");
}

namespace {

// "/X" or "/?" from DOS habit, as opposed to a path such as "/srv/sky".
bool looks_like_slash_option(const std::string& argument) {
    // "/srv" fits this shape too, which is why the caller also asks whether the word names a
    // directory.
    return argument.size() >= 2 && argument.size() <= 4 && argument[0] == '/' &&
           argument.find('/', 1) == std::string::npos;
}

}  // namespace

CommandCheck check_command_line(const std::vector<std::string>& arguments) {
    for (const auto& argument : arguments) {
        if (argument == "--help" || argument == "-h") return {CommandRequest::help, {}};
        if (argument == "--version") return {CommandRequest::version, {}};
    }
    bool have_directory = false;
    for (const auto& argument : arguments) {
        if (colour_option_of_argument(argument) >= 0) continue;
        std::error_code error;
        const bool is_directory = !argument.empty() && std::filesystem::is_directory(argument, error);
        if ((argument.size() > 1 && argument[0] == '-') || (looks_like_slash_option(argument) && !is_directory))
            return {CommandRequest::refuse, "unknown option " + quoted_value(argument)};
        if (have_directory) return {CommandRequest::refuse, "more than one directory given (" + quoted_value(argument) + ")"};
        have_directory = true;
        if (is_directory) continue;
        const bool exists = !argument.empty() && std::filesystem::exists(argument, error);
        return {CommandRequest::refuse,
                exists ? quoted_value(argument) + " is not a directory" : "no directory " + quoted_value(argument)};
    }
    return {};
}

CommandTail parse_command_tail(const std::vector<std::string>& arguments) {
    CommandTail tail;
    bool seen[4] = {false, false, false, false};
    bool have_directory = false;
    for (const auto& argument : arguments) {
        const int option = colour_option_of_argument(argument);
        if (option >= 0) {
            seen[option] = true;
        } else if (!have_directory) {
            tail.program_path = argument;
            have_directory = true;
        }
    }
    // MONO, then RED, then GREEN: the first found wins.
    for (int option : std::array<int, 3>{0, 2, 3}) {
        if (seen[option]) {
            tail.colour_option = option;
            tail.option_given = true;
            break;
        }
    }
    std::string directory = tail.program_path;
    while (!directory.empty() && directory.back() == ' ') directory.pop_back();
    // An empty directory stays empty, so file names joined to it remain relative.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    tail.program_directory = directory;
    return tail;
}

}  // namespace korvalis
