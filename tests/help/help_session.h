#pragma once
// Drives the help viewer on a ScriptedTerminal through a list of steps: the
// keys of a step are pressed, then its check looks at the screen the viewer
// is waiting on. After the last step SPACE is pressed, which must end the
// viewer from the main menu; any read after that fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "console/scripted_terminal.h"
#include "help/help_book.h"
#include "help/help_viewer.h"

namespace korvalis::help_test {

inline Key return_key() { return Key::character(key_return); }
inline Key space_key() { return Key::character(' '); }
inline Key function_key(int n) { return Key::extended(scan::f(n)); }
inline Key up_key() { return Key::extended(scan::up); }
inline Key down_key() { return Key::extended(scan::down); }

using ScreenCheck = std::function<void(const Screen&)>;

class HelpSession {
public:
    explicit HelpSession(std::string command_tail = " 1", const HelpBook& book = builtin_help_book())
        : tail_(std::move(command_tail)), book_(book) {}

    HelpSession& then(std::vector<Key> keys, ScreenCheck check) {
        steps_.push_back({std::move(keys), std::move(check)});
        return *this;
    }

    // Runs the viewer to its end; returns its exit status.
    int run() {
        terminal_.on_idle_read([this] { next_step(); });
        const int status = run_help_viewer(console_, tail_, book_);
        EXPECT_EQ(checks_run_, static_cast<int>(steps_.size())) << "the viewer ended before every check ran";
        EXPECT_EQ(terminal_.keys_left(), 0u) << "the viewer ended before every key was read";
        return status;
    }

    const Screen& screen() const { return screen_; }

private:
    struct Step {
        std::vector<Key> keys;
        ScreenCheck check;
    };

    void next_step() {
        if (finished_) return;
        if (awaiting_check_) {
            steps_[current_].check(terminal_.last_frame());
            ++checks_run_;
            ++current_;
            awaiting_check_ = false;
        }
        if (current_ < steps_.size()) {
            for (const Key& key : steps_[current_].keys) terminal_.push(key);
            awaiting_check_ = true;
            return;
        }
        terminal_.push(space_key());
        terminal_.end_script();
        finished_ = true;
    }

    std::string tail_;
    const HelpBook& book_;
    Screen screen_;
    ScriptedTerminal terminal_;
    Console console_{screen_, terminal_, [] {}};
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    bool awaiting_check_ = false;
    bool finished_ = false;
    int checks_run_ = 0;
};

// The menu line (1-10) the marker stands on, or 0 when it shows on none or
// on more than one.
inline int marker_line(const Screen& screen) {
    int found = 0;
    for (int line = 1; line <= 10; ++line) {
        if (screen.cell(line + 4, 3).ch != 16) continue;
        if (found) return 0;
        found = line;
    }
    return found;
}

}  // namespace korvalis::help_test
