#pragma once
// A pipe that wakes a blocking wait for input: signal handlers write to it,
// so a signal that arrives just before the wait starts still ends it at once.
namespace korvalis {

// Safe from a signal handler. Does nothing until the pipe is opened.
void wake_waiting_loop();

// The end to poll for reading (opened on first use, non-blocking, closed on
// exec); -1 if no pipe could be made.
int wakeup_fd();

// Reads away the wake-ups noted so far.
void drain_wakeups();

}  // namespace korvalis
