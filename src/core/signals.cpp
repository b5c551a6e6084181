/*
 * Handles signals in two ways that share one installer. An ending signal leaves its number in an
 * atomic and wakes the loop, which reads and clears it later; a crash signal gives the terminal
 * back first and is then raised again under its default action. One number is held at a time, so a
 * second signal overwrites the first.
 */
#include "core/signals.h"

#include <atomic>
#include <csignal>

#include "console/curses_terminal.h"
#include "platform/wakeup.h"

namespace korvalis {
namespace {

std::atomic<int> pending{0};

extern "C" void note_signal(int signal_number) {
    pending.store(signal_number);
    // The store comes first, so a loop woken here already finds the number.
    wake_waiting_loop();
}

extern "C" void crash_signal(int signal_number) {
    restore_terminal_for_exit();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

void install_signal_handlers() {
    wakeup_fd();  // opened before any handler can want it
    struct sigaction action{};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
    struct sigaction crash{};
    crash.sa_handler = crash_signal;
    sigemptyset(&crash.sa_mask);
    crash.sa_flags = static_cast<int>(SA_RESETHAND);
    for (int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal_number, &crash, nullptr);
}

int pending_signal() { return pending.load(); }
void clear_pending_signal() { pending.store(0); }
void raise_pending_signal_for_test(int signal_number) { pending.store(signal_number); }

}  // namespace korvalis
