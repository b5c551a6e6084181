#pragma once
// A screen and a scripted keyboard for the entry prompts: keys are queued
// first, and a read past them throws instead of waiting.
#include <string>

#include "console/console.h"
#include "console/scripted_terminal.h"

namespace korvalis::testing {

struct EntryConsole {
    // The text, then RETURN; the script ends there.
    void type_line(const std::string& text) {
        terminal.push_text(text);
        terminal.push_char(13);
        terminal.end_script();
    }

    Screen screen;
    ScriptedTerminal terminal;
    Console console{screen, terminal, [] {}};
};

}  // namespace korvalis::testing
