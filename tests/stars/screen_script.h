#pragma once
// A console for the star screens: keys are queued first and a read past them
// throws, and every caution box that appears on a shown frame is recorded.
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "stars/selection_context.h"

namespace korvalis::star_test {

class CautionRecordingTerminal : public ScriptedTerminal {
public:
    void present(const Screen& screen) override {
        ScriptedTerminal::present(screen);
        // The box carries its number as "[nn]" on its bottom border.
        const std::string tag = screen.row_text(25, 24, 4);
        const bool shown = tag.size() == 4 && tag[0] == '[' && tag[3] == ']';
        if (shown && !box_up_) cautions.push_back(std::stoi(tag.substr(1, 2)));
        box_up_ = shown;
    }
    std::vector<int> cautions;

private:
    bool box_up_ = false;
};

struct ScreenScript {
    // Lines typed one after the other, each ended by RETURN.
    void lines(const std::vector<std::string>& typed) {
        for (const std::string& line : typed) {
            terminal.push_text(line);
            terminal.push_char(13);
        }
    }
    void key(int scan_code) { terminal.push_scan(scan_code); }
    void character(int c) { terminal.push_char(c); }
    // Empty polls for a catalog scan, which looks for SPACE before every
    // record; keys after them are read once the scan is over.
    void scan_polls() { terminal.push_idle(100); }
    void end() { terminal.end_script(); }
    std::string text(int row, int column, int length) const { return screen.row_text(row, column, length); }

    Screen screen;
    CautionRecordingTerminal terminal;
    Console console{screen, terminal, [] {}};
};

// The observer at Washington with the clocks stopped at 8h20m sidereal time.
inline SelectionContext selection_context_on(ScreenScript& script, TargetState& targets, HorizonCache& horizon,
                                             std::string catalog_file = "") {
    return {.console = script.console,
            .targets = targets,
            .horizon = horizon,
            .latitude = 38.921667,
            .lmst_seconds = 30000.0,
            .conditions = {92.0, 20.0, 1010.0},
            .navigation_state = 0,
            .catalog_file = std::move(catalog_file),
            .format_option = 1};
}

}  // namespace korvalis::star_test
