/*
 * Answers what offset a zone has at an instant, which zone the host is set to, and how zone names
 * are spelt and linked. Instants go to the date library, and the last answer is kept for the span
 * it holds. Names come from tzdata.zi, parsed once per run into a table that the spelling and link
 * lookups share. The fakes answer the same questions from maps filled beforehand.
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
    // O_NONBLOCK lets the open of a FIFO without a writer return at once; fstat then looks at the
    // opened descriptor, not the path, so the file tested is the one read.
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
            // Tested after the append, so the text can pass 1 MiB by up to one buffer before the
            // rest is dropped.
            if (text.size() > (1u << 20)) break;  // tzdata.zi is some 110 kB
        }
    }
    ::close(fd);
    return text;
}

// Changes ASCII letters only, whatever the locale. Table keys and the names looked up must both go
// through it to match.
std::string upper_ascii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace

std::string zone_name_of_tz_value(std::string_view value) {
    // ":/usr/share/zoneinfo/Europe/Zurich" loses the colon, then the directory, and leaves
    // "Europe/Zurich"; a path that is still absolute after that gives an empty name.
    if (!value.empty() && value.front() == ':') value.remove_prefix(1);
    if (value.substr(0, zoneinfo_directory.size()) == zoneinfo_directory) value.remove_prefix(zoneinfo_directory.size());
    if (value.empty() || value.front() == '/' || value.find("..") != std::string_view::npos) return {};
    // A POSIX rule ("EST5EDT,M3.2.0,M11.1.0", "CET-1CEST") carries digits or a
    // comma in its first field; zone names carry a slash or are single words.
    for (const char c : value) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '/' || c == '_' || c == '-' || c == '+';
        if (!allowed) return {};
    }
    // Without a slash the result is empty, for "UTC" as well as for "EST5EDT".
    if (value.find('/') == std::string_view::npos) return {};
    return std::string(value);
}

std::optional<ZoneState> SystemTimeZones::at(std::string_view zone, double unix_seconds) const {
    // NaN has to be stopped here, since converting it to an integer below would be undefined.
    if (zone.empty() || !std::isfinite(unix_seconds)) return std::nullopt;
    const double held = std::min(std::max(unix_seconds, earliest_unix_seconds), latest_unix_seconds);
    // Floor rather than a plain cast, which rounds toward zero: half a second before 1970 belongs
    // to second -1, not 0.
    const long long second = static_cast<long long>(std::floor(held));
    // The kept span includes its start but not its end: a second equal to `to` is the first of the
    // next span and needs a new lookup.
    if (kept_ && kept_->zone == zone && second >= kept_->from && second < kept_->to) return kept_->state;
    try {
        const date::time_zone* tz = date::locate_zone(zone);
        const date::sys_info info = tz->get_info(date::sys_seconds{std::chrono::seconds{second}});
        ZoneState state{static_cast<long>(info.offset.count()), info.save.count() != 0, info.abbrev};
        kept_ = KeptState{std::string(zone), info.begin.time_since_epoch().count(),
                          info.end.time_since_epoch().count(), state};
        // Reached only after a successful lookup, so a name that fails leaves the kept state of
        // the previous zone in place.
        return state;
    } catch (const std::exception&) {
        // locate_zone throws for a name it does not know; the caller gets nullopt instead.
        return std::nullopt;
    }
}

std::string SystemTimeZones::host_zone() const {
    // A TZ that is set decides alone, even when it is empty or holds a rule: the result is then
    // empty and /etc/localtime is not consulted.
    if (const char* tz = std::getenv("TZ"); tz != nullptr) return zone_name_of_tz_value(tz);
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/etc/localtime", target, sizeof target - 1);
    if (n <= 0) return {};
    // readlink does not terminate the target, so its length is passed along.
    return zone_name_of_tz_value(std::string_view(target, static_cast<std::size_t>(n)));
}

std::string SystemTimeZones::zone_city_table() const {
    // The newline keeps the last line of one table from running into the first of the next; a file
    // that cannot be read adds nothing.
    return read_small_regular_file("/usr/share/zoneinfo/zone.tab") + "\n" +
           read_small_regular_file("/usr/share/zoneinfo/zone1970.tab");
}

ZoneNameTable parse_zone_name_table(std::string_view text) {
    ZoneNameTable table;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The line is taken off before it is judged, so each continue below still moves on and the
        // loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.size() < 3 || line[1] != ' ' || (line[0] != 'Z' && line[0] != 'L')) continue;
        std::string_view rest = line.substr(2);
        const auto first_end = rest.find(' ');
        const std::string first(rest.substr(0, first_end));
        std::string name = first;
        // A link line gives the target first: "L Europe/Zurich Europe/Busingen" stores
        // Europe/Zurich under Europe/Busingen, and the link's own name goes on to the spelling
        // table.
        if (line[0] == 'L') {
            if (first_end == std::string_view::npos) continue;
            rest.remove_prefix(first_end + 1);
            name = std::string(rest.substr(0, rest.find(' ')));
            table.target_by_link[name] = first;
        }
        table.spelling_by_upper[upper_ascii(name)] = name;
    }
    return table;
}

namespace {

// tzdata.zi lists every zone and link of the compiled database; read once.
const ZoneNameTable& system_zone_names() {
    // Built on first use and kept until the program ends, so a file that was missing then leaves
    // the table empty for the whole run.
    static const ZoneNameTable table = [] {
        std::string text = read_small_regular_file("/usr/share/zoneinfo/tzdata.zi");
        return parse_zone_name_table(text);
    }();
    return table;
}

}  // namespace

std::string SystemTimeZones::zone_spelling(std::string_view name) const {
    const ZoneNameTable& table = system_zone_names();
    if (const auto found = table.spelling_by_upper.find(upper_ascii(name)); found != table.spelling_by_upper.end())
        return found->second;
    // A database without tzdata.zi still answers for names spelt as it spells them.
    return TimeZones::zone_spelling(name);
}

std::string SystemTimeZones::link_target(std::string_view name) const {
    const ZoneNameTable& table = system_zone_names();
    const auto found = table.target_by_link.find(name);
    // Empty means the name is not listed as a link, whether it is a zone of its own or unknown.
    return found == table.target_by_link.end() ? std::string{} : found->second;
}

std::vector<PopulatedPlace> SystemTimeZones::populated_places() const { return read_geonames_places(); }

std::string FakeTimeZones::zone_spelling(std::string_view name) const {
    for (const auto& [zone, state] : states)
        if (upper_ascii(zone) == upper_ascii(name)) return zone;
    return {};
}

std::string FakeTimeZones::link_target(std::string_view name) const {
    const auto found = links.find(name);
    return found == links.end() ? std::string{} : found->second;
}

// The instant is ignored: a fake zone has one state for all time.
std::optional<ZoneState> FakeTimeZones::at(std::string_view zone, double) const {
    const auto found = states.find(zone);
    if (found == states.end()) return std::nullopt;
    return found->second;
}

}  // namespace korvalis
