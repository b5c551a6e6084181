#pragma once
// The Screen together with the Terminal that shows it: what every screen and
// entry prompt draws on and reads keys from.
#include <functional>

#include "console/screen.h"
#include "console/terminal.h"

namespace korvalis {

class Console {
public:
    // idle: called between polls of a waiting read, so the loop sleeps briefly.
    Console(Screen& screen, Terminal& terminal, std::function<void()> idle);

    Screen& screen() { return screen_; }
    Terminal& terminal() { return terminal_; }

    // Shows the screen (rings any pending bells) and reads a key without waiting.
    Key poll_key();
    // Shows the screen, then waits for a key.
    Key wait_key();
    void present();
    void idle() { if (idle_) idle_(); }

private:
    Screen& screen_;
    Terminal& terminal_;
    std::function<void()> idle_;
};

}  // namespace korvalis
