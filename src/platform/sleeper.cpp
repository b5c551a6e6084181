#include "platform/sleeper.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>

#include "platform/wakeup.h"

namespace korvalis {

void SystemSleeper::sleep(double seconds) {
    if (!(seconds > 0.0)) return;
    const double whole = std::floor(seconds);
    timespec wanted{static_cast<std::time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
    timespec left{};
    while (nanosleep(&wanted, &left) != 0 && errno == EINTR) wanted = left;
}

WaitResult SystemSleeper::wait_for_input(double at_most) {
    // Rounded up, so a wait meant to end at a whole second never wakes just
    // before it and has to wait again.
    const int timeout_ms = at_most > 0.0 ? static_cast<int>(std::ceil(std::fmin(at_most, 3600.0) * 1000.0)) : 0;
    pollfd watched[2] = {{input_fd_, POLLIN, 0}, {wakeup_fd(), POLLIN, 0}};
    const int ready = poll(watched, 2, timeout_ms);
    if (ready < 0) return errno == EINTR ? WaitResult::woken : WaitResult::timeout;
    if (watched[1].revents != 0) drain_wakeups();
    if (input_fd_ >= 0 && watched[0].revents != 0) {
        if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return WaitResult::input_closed;
        // Readable with nothing to read: the end of input, or a terminal
        // that answers every read with an error.
        int waiting = 0;
        if (ioctl(input_fd_, FIONREAD, &waiting) != 0 || waiting <= 0) return WaitResult::input_closed;
        return WaitResult::input;
    }
    return ready == 0 ? WaitResult::timeout : WaitResult::woken;
}

}  // namespace korvalis
