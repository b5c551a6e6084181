#pragma once
// A console for the star screens: keys are queued first and a read past them
// throws, and every caution box that appears on a shown frame is recorded.
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"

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
    void end() { terminal.end_script(); }
    std::string text(int row, int column, int length) const { return screen.row_text(row, column, length); }

    Screen screen;
    CautionRecordingTerminal terminal;
    Console console{screen, terminal, [] {}};
};

}  // namespace korvalis::star_test
