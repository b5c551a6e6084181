// The rules of named zones as the system's tz database gives them, at fixed
// instants on both sides of daylight changes and of changes of the rules.
// The reference values are tzdata's (zone files of the zones named).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/time_zone_rules.h"

namespace korvalis {
namespace {

constexpr long hour = 3600;
constexpr long minute = 60;

double unix_seconds(int year, int month, int day, double utc_seconds) {
    return static_cast<double>(days_from_civil(year, month, day)) * 86400.0 + utc_seconds;
}

struct ZoneCase {
    const char* zone;
    int year, month, day;
    double utc_seconds;
    long offset;
    bool daylight;
    const char* abbreviation;
};

TEST(SystemTimeZones, OffsetDaylightAndAbbreviationAtFixedInstants) {
    const ZoneCase cases[] = {
        {"Europe/Madrid", 2026, 1, 15, 12 * hour, 1 * hour, false, "CET"},
        {"Europe/Madrid", 2026, 7, 15, 12 * hour, 2 * hour, true, "CEST"},
        {"Europe/Berlin", 2026, 3, 20, 11 * hour, 1 * hour, false, "CET"},  // 12:00 local
        // 29 March 2026: summer time begins at 01:00 UTC (02:00 CET becomes 03:00 CEST).
        {"Europe/Berlin", 2026, 3, 29, 1 * hour - 1, 1 * hour, false, "CET"},
        {"Europe/Berlin", 2026, 3, 29, 1 * hour, 2 * hour, true, "CEST"},
        {"Asia/Kolkata", 2026, 1, 15, 12 * hour, 5 * hour + 30 * minute, false, "IST"},
        {"Asia/Kolkata", 2026, 7, 15, 12 * hour, 5 * hour + 30 * minute, false, "IST"},
        {"Australia/Adelaide", 2026, 1, 15, 0, 10 * hour + 30 * minute, true, "ACDT"},
        {"Australia/Adelaide", 2026, 7, 15, 0, 9 * hour + 30 * minute, false, "ACST"},
        // Santiago: summer time (-3) until the first Sunday of April, winter time (-4) after.
        {"America/Santiago", 2026, 1, 15, 12 * hour, -3 * hour, true, "-03"},
        {"America/Santiago", 2026, 7, 15, 12 * hour, -4 * hour, false, "-04"},
        // Lord Howe moves by half an hour.
        {"Australia/Lord_Howe", 2026, 1, 15, 0, 11 * hour, true, "+11"},
        {"Australia/Lord_Howe", 2026, 7, 15, 0, 10 * hour + 30 * minute, false, "+1030"},
        // Moscow: +3 in winter 2010, +4 all year from March 2011 to October 2014, +3 after.
        {"Europe/Moscow", 2010, 1, 15, 12 * hour, 3 * hour, false, "MSK"},
        {"Europe/Moscow", 2011, 12, 15, 12 * hour, 4 * hour, false, "MSK"},
        {"Europe/Moscow", 2014, 7, 15, 12 * hour, 4 * hour, false, "MSK"},
        {"Europe/Moscow", 2014, 12, 15, 12 * hour, 3 * hour, false, "MSK"},
        {"America/New_York", 2026, 12, 21, 12 * hour, -5 * hour, false, "EST"},
        {"America/New_York", 2026, 7, 4, 12 * hour, -4 * hour, true, "EDT"},
    };
    const SystemTimeZones zones;
    for (const ZoneCase& c : cases) {
        const auto state = zones.at(c.zone, unix_seconds(c.year, c.month, c.day, c.utc_seconds));
        ASSERT_TRUE(state.has_value()) << c.zone;
        EXPECT_EQ(state->offset_seconds, c.offset) << c.zone << " " << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(state->daylight, c.daylight) << c.zone << " " << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(state->abbreviation, c.abbreviation) << c.zone << " " << c.year << "-" << c.month;
    }
}

// Asked in turn on both sides of a change and of several zones, each answer
// is the zone's own at its instant: none is kept past the span it holds for.
TEST(SystemTimeZones, AnswersInTurnAcrossAChangeAndBetweenZones) {
    // 29 March 2026, 01:00 UTC: Berlin goes from CET to CEST and London from
    // GMT to BST at the same instant; Kolkata keeps IST.
    const double before = unix_seconds(2026, 3, 29, 1 * hour - 1), after = unix_seconds(2026, 3, 29, 1 * hour);
    struct Asked { const char* zone; double at; long offset; const char* abbreviation; };
    const Asked asked[] = {
        {"Europe/Berlin", before, 1 * hour, "CET"},  {"Europe/Berlin", after, 2 * hour, "CEST"},
        {"Europe/Berlin", before, 1 * hour, "CET"},  {"Europe/London", before, 0, "GMT"},
        {"Europe/Berlin", before - 0.5, 1 * hour, "CET"}, {"Europe/London", after, 1 * hour, "BST"},
        {"Asia/Kolkata", after, 5 * hour + 30 * minute, "IST"}, {"Europe/Berlin", after + 0.5, 2 * hour, "CEST"},
        {"Nowhere/Atlantis", after, 0, nullptr}, {"Europe/Berlin", after, 2 * hour, "CEST"},
    };
    const SystemTimeZones zones;
    for (const Asked& a : asked) {
        const auto state = zones.at(a.zone, a.at);
        SCOPED_TRACE(std::string(a.zone) + " " + std::to_string(a.at));
        if (a.abbreviation == nullptr) {
            EXPECT_FALSE(state.has_value());
            continue;
        }
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->offset_seconds, a.offset);
        EXPECT_EQ(state->abbreviation, a.abbreviation);
    }
}

TEST(SystemTimeZones, AnUnknownNameOrInstantGivesNothing) {
    const SystemTimeZones zones;
    EXPECT_FALSE(zones.at("Nowhere/Atlantis", 0.0).has_value());
    EXPECT_FALSE(zones.at("", 0.0).has_value());
    EXPECT_FALSE(zones.at("Europe/Berlin", std::numeric_limits<double>::quiet_NaN()).has_value());
    // Far outside the database's years the end rules are held, not extrapolated into nonsense.
    EXPECT_TRUE(zones.at("Europe/Berlin", -1e15).has_value());
    EXPECT_TRUE(zones.at("Europe/Berlin", 1e15).has_value());
}

TEST(SystemTimeZones, TheZoneCityTableIsTzdatas) {
    const std::string table = SystemTimeZones().zone_city_table();
    EXPECT_NE(table.find("\tEurope/Berlin"), std::string::npos);
    EXPECT_NE(table.find("\tAsia/Kolkata"), std::string::npos);
}

TEST(ZoneNameOfTzValue, TakesNamesAndRefusesRulesAndPaths) {
    struct Case { const char* value; const char* zone; };
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin"},
        {":Asia/Kolkata", "Asia/Kolkata"},
        {"/usr/share/zoneinfo/America/Los_Angeles", "America/Los_Angeles"},
        {"America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"UTC", ""},                                 // a zone of no place
        {"CET-1CEST", ""},                           // a POSIX rule
        {"EST5EDT,M3.2.0,M11.1.0", ""},
        {"/etc/localtime", ""},                      // a path outside the tree
        {"/usr/share/zoneinfo/../../etc/passwd", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(zone_name_of_tz_value(c.value), c.zone) << c.value;
}

TEST(SystemClock, ReadsTrueUtcWhateverTheHostsZone) {
    // The kernel's UTC, as time() gives it; TZ must not move the reading.
    for (const char* tz : {"Asia/Kolkata", "America/Los_Angeles", "UTC"}) {
        setenv("TZ", tz, 1);
        tzset();
        const ClockReading now = SystemClock().now();
        const double reading = unix_seconds(now.year, now.month, now.day, now.seconds);
        EXPECT_NEAR(reading, static_cast<double>(std::time(nullptr)), 2.0) << tz;
    }
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace korvalis
