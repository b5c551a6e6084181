/*
 * Builds the path of the system's leap-second list and reads such a file whole or not at all. The
 * file is opened first and then judged through its descriptor, so the type and size tested belong
 * to the very file that is read.
 */
#include "platform/system_leap_seconds.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvalis {

namespace {
constexpr off_t largest_list_bytes = 1 << 20;  // tzdata's is some 5 KB
}  // namespace

std::string system_leap_seconds_path() {
    const char* tzdir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset; otherwise the path would start at the root directory.
    const std::string directory = tzdir != nullptr && *tzdir != '\0' ? tzdir : "/usr/share/zoneinfo";
    return directory + "/leap-seconds.list";
}

std::optional<std::string> read_leap_seconds_list(const std::string& path) {
    // Non-blocking, so opening a FIFO put in its place cannot stop the start.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> text;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largest_list_bytes) {
        std::string contents;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            if (got == 0) {
                // Only the end of the file hands the text over, so a read error or an oversized
                // file gives nothing rather than a partial list.
                text = std::move(contents);
                break;
            }
            contents.append(buffer, static_cast<std::size_t>(got));
            // Checked again while reading, since the file can grow after fstat.
            if (contents.size() > static_cast<std::size_t>(largest_list_bytes)) break;
        }
    }
    ::close(descriptor);
    return text;
}

}  // namespace korvalis
