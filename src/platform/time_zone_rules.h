#pragma once
// The rules of the named zones of the tz database (Europe/Madrid, ...): the
// offset from UTC, the daylight flag and the abbreviation in force at an
// instant, the host's own zone, the names and links of the zones, the table
// of zone cities (zone.tab and zone1970.tab) and the towns of the world with
// their zones. The real one reads the system's tz database and libgeonames;
// the fake holds fixed answers for tests.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/populated_places.h"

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
    // The text of zone.tab and zone1970.tab: country codes, ISO 6709 point
    // and zone name on tab-separated lines (zone.tab keeps a line for each
    // zone that is now a link); empty when neither can be read.
    virtual std::string zone_city_table() const = 0;
    // The database's spelling of a zone or link name given in any case
    // ("europe/paris" -> "Europe/Paris"); empty for a name it does not know.
    virtual std::string zone_spelling(std::string_view name) const {
        return at(name, 0.0) ? std::string(name) : std::string{};
    }
    // The zone a link name stands for ("Asia/Saigon" -> "Asia/Ho_Chi_Minh");
    // empty for a zone of its own or an unknown name.
    virtual std::string link_target(std::string_view) const { return {}; }
    // The towns of the world with their zones (empty where none are known).
    virtual std::vector<PopulatedPlace> populated_places() const { return {}; }
};

// The system's tz database through Howard Hinnant's date/tz library.
class SystemTimeZones : public TimeZones {
public:
    std::optional<ZoneState> at(std::string_view zone, double unix_seconds) const override;
    std::string host_zone() const override;
    std::string zone_city_table() const override;
    std::string zone_spelling(std::string_view name) const override;
    std::string link_target(std::string_view name) const override;
    std::vector<PopulatedPlace> populated_places() const override;

private:
    // The last answer and the span of UTC seconds [from, to) over which the
    // zone keeps it: a program asks of one zone at instants close together.
    struct KeptState {
        std::string zone;
        long long from = 0, to = 0;
        ZoneState state;
    };
    mutable std::optional<KeptState> kept_;
};

// The zone and link names of tzdata.zi's "Z" and "L" lines, by name in
// upper case, and the target of each link.
struct ZoneNameTable {
    std::map<std::string, std::string, std::less<>> spelling_by_upper;
    std::map<std::string, std::string, std::less<>> target_by_link;
};
ZoneNameTable parse_zone_name_table(std::string_view tzdata_zi);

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
    std::string zone_spelling(std::string_view name) const override;
    std::string link_target(std::string_view name) const override;
    std::vector<PopulatedPlace> populated_places() const override { return places; }

    std::map<std::string, ZoneState, std::less<>> states;
    std::string host;
    std::string table;
    std::map<std::string, std::string, std::less<>> links;  // link -> zone
    std::vector<PopulatedPlace> places;
};

}  // namespace korvalis
