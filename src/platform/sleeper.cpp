#include "platform/sleeper.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace korvalis {

void SystemSleeper::sleep(double seconds) {
    if (!(seconds > 0.0)) return;
    const double whole = std::floor(seconds);
    timespec wanted{static_cast<std::time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
    timespec left{};
    while (nanosleep(&wanted, &left) != 0 && errno == EINTR) wanted = left;
}

}  // namespace korvalis
