/*
 * Lets a signal handler end a poll by writing a byte to a non-blocking pipe. The first call of
 * wakeup_fd makes the pipe, so it has to come before any wake-up that is meant to count.
 */
#include "platform/wakeup.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace korvalis {
namespace {

std::atomic<int> read_end{-1};
std::atomic<int> write_end{-1};

void open_pipe() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
    write_end.store(ends[1]);
    read_end.store(ends[0]);
}

}  // namespace

void wake_waiting_loop() {
    const int fd = write_end.load();
    if (fd < 0) return;
    // A handler can interrupt code that is about to look at errno, so write must not leave its own
    // value there.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    errno = saved;
}

int wakeup_fd() {
    if (read_end.load() < 0) open_pipe();
    return read_end.load();
}

void drain_wakeups() {
    const int fd = read_end.load();
    if (fd < 0) return;
    char buffer[64];
    // Ends when the empty pipe returns an error instead of blocking.
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
}

}  // namespace korvalis
