/*
 * Presents the screen before each key read, so changes made while idling appear at the next poll.
 */
#include "console/console.h"

#include <utility>

namespace korvalis {

Console::Console(Screen& screen, Terminal& terminal, std::function<void()> idle)
    : screen_(screen), terminal_(terminal), idle_(std::move(idle)) {}

void Console::present() {
    for (int bells = screen_.take_bells(); bells > 0; --bells) terminal_.bell();
    terminal_.present(screen_);
}

Key Console::poll_key() {
    present();
    return terminal_.read_key();
}

Key Console::wait_key() {
    for (;;) {
        Key key = poll_key();
        if (!key.none()) return key;
        // Reached only after an empty poll, so a ready key returns at once.
        idle();
    }
}

}  // namespace korvalis
