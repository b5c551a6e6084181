/*
 * Asks terminfo whether the cursor can be addressed and words the failure as a sentence, and wraps
 * the request for a larger window to whatever width there is. The two functions share no state,
 * and the terminfo entry loaded for the question is released before the answer is returned.
 */
#include "console/terminal_check.h"

#include <curses.h>
#include <term.h>

#include <string>
#include <vector>

namespace korvalis {

std::string terminal_unusable_reason(const char* term, int descriptor) {
    if (term == nullptr || *term == '\0') return "TERM is not set";
    const std::string name(term);
    int status = 0;
    // With a status pointer given, setupterm returns an error here instead of printing a message
    // and ending the program.
    if (setupterm(name.c_str(), descriptor, &status) != OK)
        return status == 1 ? "the terminal '" + name + "' is a hardcopy one"
                           : "no terminfo description of the terminal '" + name + "'";
    // Full-screen drawing needs the cursor moved to any cell; a dumb
    // terminal (TERM=dumb, an editor's shell buffer) has no such capability.
    const char* cup_string = tigetstr(const_cast<char*>("cup"));
    // tigetstr has two failure values: null for a capability that is absent and -1 for a name that
    // is no string capability.
    const bool addressable = cup_string != nullptr && cup_string != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    if (!addressable) return "the terminal '" + name + "' cannot move the cursor to draw a full screen";
    return {};
}

std::vector<std::string> enlarge_message_lines(int terminal_columns, int terminal_rows) {
    const std::string message = "Please enlarge the terminal to 80 x 25 (it is " + std::to_string(terminal_columns) + " x " +
                                std::to_string(terminal_rows) + ")";
    // At least 1, since a width of 0 would keep the splitting loop below from ever ending.
    const auto width = static_cast<std::size_t>(terminal_columns > 0 ? terminal_columns : 1);
    std::vector<std::string> shown(1);
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find(' ', start);
        if (end == std::string::npos) end = message.size();
        std::string word = message.substr(start, end - start);
        start = end + 1;
        // "80 x 25" and "(it is" stay whole where the width allows.
        if (std::string& line = shown.back(); line.empty()) {
            line = word;
        } else if (line.size() + 1 + word.size() <= width) {
            line += " " + word;
        } else {
            // At width 20 the lines become "Please enlarge the", "terminal to 80 x 25" and "(it is
            // 20 x 5)".
            shown.push_back(word);
        }
        while (shown.back().size() > width) {  // a word wider than the terminal
            const std::string rest = shown.back().substr(width);
            shown.back().resize(width);
            shown.push_back(rest);
        }
    }
    if (terminal_rows > 0 && shown.size() > static_cast<std::size_t>(terminal_rows))
        shown.resize(static_cast<std::size_t>(terminal_rows));
    return shown;
}

}  // namespace korvalis
