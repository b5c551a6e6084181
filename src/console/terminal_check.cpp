#include "console/terminal_check.h"

#include <curses.h>
#include <term.h>

namespace korvalis {

std::string terminal_unusable_reason(const char* term, int descriptor) {
    if (term == nullptr || *term == '\0') return "TERM is not set";
    const std::string name(term);
    int status = 0;
    if (setupterm(name.c_str(), descriptor, &status) != OK)
        return status == 1 ? "the terminal '" + name + "' is a hardcopy one"
                           : "no terminfo description of the terminal '" + name + "'";
    // Full-screen drawing needs the cursor moved to any cell; a dumb
    // terminal (TERM=dumb, an editor's shell buffer) has no such capability.
    const char* cup_string = tigetstr(const_cast<char*>("cup"));
    const bool addressable = cup_string != nullptr && cup_string != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    if (!addressable) return "the terminal '" + name + "' cannot move the cursor to draw a full screen";
    return {};
}

}  // namespace korvalis
