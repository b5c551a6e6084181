#pragma once
// Signals that end the program are noted here and acted on by the loop, so
// the terminal is always given back in an orderly way.
#include <stdexcept>

namespace korvalis {

struct SignalExit : std::runtime_error {
    explicit SignalExit(int signal_number) : std::runtime_error("signal"), number(signal_number) {}
    int number;
};

// SIGINT, SIGQUIT (Ctrl-\, which would otherwise dump core and lose the
// run's settings), SIGTERM and SIGHUP set the pending signal and wake the idle
// wait; a crash signal restores the terminal and lets the signal take its
// course.
void install_signal_handlers();

// The signal waiting to be acted on, or 0.
int pending_signal();
void clear_pending_signal();
void raise_pending_signal_for_test(int signal_number);

}  // namespace korvalis
