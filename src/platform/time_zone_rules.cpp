/*
 * Answers questions about time zones from the system: the state of a zone at an instant through
 * the date library, the host's zone name from TZ or the /etc/localtime link, and the raw table of
 * zone cities. Both sources of the host's name pass through the same filter, which gives an empty
 * string for what it does not accept. Failures come back as empty values, not as exceptions from
 * the lookup. The fake looks names up in a map and ignores the instant.
 */
#include "platform/time_zone_rules.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <date/tz.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvalis {

namespace {

constexpr std::string_view zoneinfo_directory = "/usr/share/zoneinfo/";
// The years the tz database has rules for run far beyond these; outside them
// the last rule would be extrapolated, so the ends are held instead.
constexpr double earliest_unix_seconds = -62135596800.0;  // year 1
constexpr double latest_unix_seconds = 253402300799.0;    // year 9999

std::string read_small_regular_file(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    struct stat status{};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            if (text.size() > (1u << 20)) break;  // zone1970.tab is some 20 kB
        }
    }
    ::close(fd);
    return text;
}

}  // namespace

std::string zone_name_of_tz_value(std::string_view value) {
    if (!value.empty() && value.front() == ':') value.remove_prefix(1);
    // substr shortens its count to what is there, so a value shorter than the prefix just compares
    // unequal.
    if (value.substr(0, zoneinfo_directory.size()) == zoneinfo_directory) value.remove_prefix(zoneinfo_directory.size());
    // A slash still in front means a path outside the zoneinfo tree, and ".." could climb out of
    // it.
    if (value.empty() || value.front() == '/' || value.find("..") != std::string_view::npos) return {};
    // A POSIX rule ("EST5EDT,M3.2.0,M11.1.0", "CET-1CEST") carries digits or a
    // comma in its first field; zone names carry a slash or are single words.
    for (const char c : value) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '/' || c == '_' || c == '-' || c == '+';
        if (!allowed) return {};
    }
    // "CET-1CEST" passes the character test and is turned down here for want of a slash;
    // "Etc/GMT+5" passes both.
    if (value.find('/') == std::string_view::npos) return {};
    return std::string(value);
}

std::optional<ZoneState> SystemTimeZones::at(std::string_view zone, double unix_seconds) const {
    if (zone.empty() || !std::isfinite(unix_seconds)) return std::nullopt;
    try {
        const date::time_zone* tz = date::locate_zone(zone);
        // Held before the cast, so that the number fits the integer type. floor keeps instants
        // before 1970 in their own second: -0.5 becomes -1, where a plain cast would give 0.
        const double held = std::min(std::max(unix_seconds, earliest_unix_seconds), latest_unix_seconds);
        const date::sys_seconds instant{std::chrono::seconds{static_cast<long long>(std::floor(held))}};
        const date::sys_info info = tz->get_info(instant);
        return ZoneState{static_cast<long>(info.offset.count()), info.save.count() != 0, info.abbrev};
    } catch (const std::exception&) {
        // locate_zone throws for a name the database lacks; the caller gets that as an empty
        // result.
        return std::nullopt;
    }
}

std::string SystemTimeZones::host_zone() const {
    // TZ decides whenever it is set, even if it yields an empty name; the link is read only when
    // TZ is unset.
    if (const char* tz = std::getenv("TZ"); tz != nullptr) return zone_name_of_tz_value(tz);
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/etc/localtime", target, sizeof target - 1);
    if (n <= 0) return {};
    // readlink writes no terminating zero, so the length it returned marks the end.
    return zone_name_of_tz_value(std::string_view(target, static_cast<std::size_t>(n)));
}

std::string SystemTimeZones::zone_city_table() const {
    return read_small_regular_file("/usr/share/zoneinfo/zone1970.tab");
}

std::optional<ZoneState> FakeTimeZones::at(std::string_view zone, double) const {
    const auto found = states.find(zone);
    if (found == states.end()) return std::nullopt;
    return found->second;
}

}  // namespace korvalis
