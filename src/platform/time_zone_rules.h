#pragma once
// The rules of the named zones of the tz database (Europe/Madrid, ...): the
// offset from UTC, the daylight flag and the abbreviation in force at an
// instant, the host's own zone, and the table of zone cities
// (zone1970.tab). The real one reads the system's tz database; the fake
// holds fixed answers for tests.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

struct ZoneState {
    long offset_seconds = 0;  // local civil time minus UTC
    bool daylight = false;    // daylight (summer) time in force
    std::string abbreviation; // e.g. "CEST", "IST", "+0530"
    bool operator==(const ZoneState&) const = default;
};

class TimeZones {
public:
    virtual ~TimeZones() = default;
    // The zone's state at `unix_seconds` (seconds of UTC since 1970-01-01);
    // nothing for a name the database does not know.
    virtual std::optional<ZoneState> at(std::string_view zone, double unix_seconds) const = 0;
    // The host's zone name (TZ, else the target of /etc/localtime inside the
    // zoneinfo tree); empty when it has none.
    virtual std::string host_zone() const = 0;
    // The text of zone1970.tab: country codes, ISO 6709 point and zone name
    // on tab-separated lines; empty when it cannot be read.
    virtual std::string zone_city_table() const = 0;
};

// The system's tz database through Howard Hinnant's date/tz library.
class SystemTimeZones : public TimeZones {
public:
    std::optional<ZoneState> at(std::string_view zone, double unix_seconds) const override;
    std::string host_zone() const override;
    std::string zone_city_table() const override;
};

// The zone a TZ value or an /etc/localtime link names: "Europe/Berlin" for
// "Europe/Berlin", ":Europe/Berlin" or "/usr/share/zoneinfo/Europe/Berlin";
// empty for a POSIX rule string ("CET-1CEST") or a path outside the tree.
std::string zone_name_of_tz_value(std::string_view value);

// Fixed states by zone name, for tests.
class FakeTimeZones : public TimeZones {
public:
    std::optional<ZoneState> at(std::string_view zone, double unix_seconds) const override;
    std::string host_zone() const override { return host; }
    std::string zone_city_table() const override { return table; }

    std::map<std::string, ZoneState, std::less<>> states;
    std::string host;
    std::string table;
};

}  // namespace korvalis
