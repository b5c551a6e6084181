// A typed local time on the change days of a northern, a European and a
// southern zone, and on dates of either daylight state, read as the tz
// database reads it: the time after the change in the spring gap, the first
// occurrence in the autumn's repeated hour. The US daylight rule of the AUTO
// mode reads New York's times the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/time_zone_rules.h"
#include "timekeeping/local_time_reading.h"

namespace korvalis {
namespace {

// One typed time and its expected reading. For New York on 2026 March 8, 9000 s is 02:30, which
// the clocks skip: with the earlier offset of -18000 it is 07:30 UTC, and the clock then shows
// 03:30 at -14400. The typed and shown times differ only for such skipped times.
struct TzCase {
    const char* zone;
    int year, month, day;
    double local_seconds;   // typed, of the local day
    const char* utc;        // the instant, "YYYY-MM-DDTHH:MM"
    // Seconds east of UTC, so New York is negative. For a skipped time this is the offset after
    // the change, not the one the typed time was converted with.
    long offset_then;       // the offset in force at it
    const char* shown;      // the local time the clock shows then, "HH:MM"
};

// tools/local-time-reference/local_time_reference.py (Python's zoneinfo).
constexpr TzCase tz_cases[] = {
    {"America/New_York", 2026, 3, 8, 5400, "2026-03-08T06:30", -18000, "01:30"},
    {"America/New_York", 2026, 3, 8, 9000, "2026-03-08T07:30", -14400, "03:30"},
    {"America/New_York", 2026, 3, 8, 12600, "2026-03-08T07:30", -14400, "03:30"},
    {"America/New_York", 2026, 3, 8, 43200, "2026-03-08T16:00", -14400, "12:00"},
    {"America/New_York", 2026, 11, 1, 5400, "2026-11-01T05:30", -14400, "01:30"},
    {"America/New_York", 2026, 11, 1, 9000, "2026-11-01T07:30", -18000, "02:30"},
    {"America/New_York", 2026, 11, 1, 12600, "2026-11-01T08:30", -18000, "03:30"},
    {"America/New_York", 2026, 11, 1, 43200, "2026-11-01T17:00", -18000, "12:00"},
    {"America/New_York", 2027, 1, 15, 5400, "2027-01-15T06:30", -18000, "01:30"},
    {"America/New_York", 2027, 1, 15, 9000, "2027-01-15T07:30", -18000, "02:30"},
    {"America/New_York", 2027, 1, 15, 12600, "2027-01-15T08:30", -18000, "03:30"},
    {"America/New_York", 2027, 1, 15, 43200, "2027-01-15T17:00", -18000, "12:00"},
    {"America/New_York", 2027, 7, 15, 5400, "2027-07-15T05:30", -14400, "01:30"},
    {"America/New_York", 2027, 7, 15, 9000, "2027-07-15T06:30", -14400, "02:30"},
    {"America/New_York", 2027, 7, 15, 12600, "2027-07-15T07:30", -14400, "03:30"},
    {"America/New_York", 2027, 7, 15, 43200, "2027-07-15T16:00", -14400, "12:00"},
    {"Europe/Berlin", 2026, 3, 29, 5400, "2026-03-29T00:30", 3600, "01:30"},
    {"Europe/Berlin", 2026, 3, 29, 9000, "2026-03-29T01:30", 7200, "03:30"},
    {"Europe/Berlin", 2026, 3, 29, 12600, "2026-03-29T01:30", 7200, "03:30"},
    {"Europe/Berlin", 2026, 3, 29, 43200, "2026-03-29T10:00", 7200, "12:00"},
    {"Europe/Berlin", 2026, 10, 25, 5400, "2026-10-24T23:30", 7200, "01:30"},
    {"Europe/Berlin", 2026, 10, 25, 9000, "2026-10-25T00:30", 7200, "02:30"},
    {"Europe/Berlin", 2026, 10, 25, 12600, "2026-10-25T02:30", 3600, "03:30"},
    {"Europe/Berlin", 2026, 10, 25, 43200, "2026-10-25T11:00", 3600, "12:00"},
    {"Australia/Sydney", 2026, 10, 4, 5400, "2026-10-03T15:30", 36000, "01:30"},
    {"Australia/Sydney", 2026, 10, 4, 9000, "2026-10-03T16:30", 39600, "03:30"},
    {"Australia/Sydney", 2026, 10, 4, 12600, "2026-10-03T16:30", 39600, "03:30"},
    {"Australia/Sydney", 2026, 10, 4, 43200, "2026-10-04T01:00", 39600, "12:00"},
    {"Australia/Sydney", 2026, 4, 5, 5400, "2026-04-04T14:30", 39600, "01:30"},
    {"Australia/Sydney", 2026, 4, 5, 9000, "2026-04-04T15:30", 39600, "02:30"},
    {"Australia/Sydney", 2026, 4, 5, 12600, "2026-04-04T17:30", 36000, "03:30"},
    {"Australia/Sydney", 2026, 4, 5, 43200, "2026-04-05T02:00", 36000, "12:00"},
};

// Applies no offset. Given local fields it yields the wall-clock time counted as if it were UTC,
// which is the form read_local_time takes; given UTC fields it yields the true instant.
double unix_of(int year, int month, int day, double seconds) {
    return static_cast<double>(days_from_civil(year, month, day)) * 86400.0 + seconds;
}

// Reads fixed columns, so every field needs its leading zeros: in "2026-03-08T06:30" the hour
// starts at column 11 and the minute at 14.
double unix_of_text(const std::string& utc) {
    return unix_of(std::stoi(utc.substr(0, 4)), std::stoi(utc.substr(5, 2)), std::stoi(utc.substr(8, 2)),
                   std::stoi(utc.substr(11, 2)) * 3600.0 + std::stoi(utc.substr(14, 2)) * 60.0);
}

// Taking off the floor of the days keeps the time of day at zero or above, also before 1970.
// Seconds are dropped: 5459 gives "01:30".
std::string clock_text(double unix_seconds) {
    const long of_day = static_cast<long>(unix_seconds - 86400.0 * std::floor(unix_seconds / 86400.0));
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", of_day / 3600, of_day / 60 % 60);
    return text;
}

// Checks the instant, the offset and the clock display separately, so a reading with the right
// instant but the wrong offset still fails. Both the tz database and the US rule are run through
// it.
void expect_read_as_tz(const TzCase& c, const UtcOffsetAt& offset_at) {
    const LocalTimeReading reading = read_local_time(unix_of(c.year, c.month, c.day, c.local_seconds), offset_at);
    // Exact comparison works because these are whole seconds, which a double holds without
    // rounding.
    EXPECT_EQ(reading.utc_unix_seconds, unix_of_text(c.utc));
    EXPECT_EQ(reading.offset_at_instant, c.offset_then);
    EXPECT_EQ(clock_text(reading.utc_unix_seconds + static_cast<double>(reading.offset_at_instant)), c.shown);
    // Derived from the table's texts, not from the reading under test. 03:30 on a spring change
    // day gives the same instant as the skipped 02:30, yet it has not moved and must not be
    // reported as in the gap.
    const bool moved = clock_text(unix_of(c.year, c.month, c.day, c.local_seconds)) != c.shown;
    EXPECT_EQ(reading.kind == LocalTimeReading::Kind::in_gap, moved) << "only a skipped time moves";
}

TEST(LocalTimeReading, ChangeDaysAndBothSeasonsAsTheTzDatabaseReadsThem) {
    const SystemTimeZones zones;
    for (const TzCase& c : tz_cases) {
        // The expectations sit in a shared helper, so the trace is what names the failing row.
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.year << "-" << c.month << "-" << c.day << " "
                                        << c.local_seconds);
        const std::string zone = c.zone;
        // The zone name is captured by value and the zones by reference, so the callable must not
        // outlive the zones object.
        expect_read_as_tz(c, [&zones, zone](double unix_seconds) {
            return zones.at(zone, unix_seconds)->offset_seconds;
        });
    }
}

TEST(LocalTimeReading, TheUsRuleOfTheAutoModeReadsNewYorksTimesAlike) {
    // The argument is the standard offset; the rule itself adds the daylight hour, giving -18000
    // in winter and -14400 in summer.
    const UtcOffsetAt eastern = us_rule_offset_at(-5 * 3600);
    int checked = 0;
    for (const TzCase& c : tz_cases) {
        // The other zones change on different days, so the US rule cannot be held to their rows.
        if (std::string(c.zone) != "America/New_York") continue;
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.local_seconds);
        expect_read_as_tz(c, eastern);
        ++checked;
    }
    // Four dates with four times each. The count keeps the test from passing with no row matched,
    // and must change when New York rows are added or removed.
    EXPECT_EQ(checked, 16);
}

TEST(LocalTimeReading, TheRepeatedHourIsItsFirstOccurrence) {
    const UtcOffsetAt eastern = us_rule_offset_at(-5 * 3600);
    // 01:30 comes twice on this day, at 05:30 UTC with -4 h and at 06:30 UTC with -5 h. The table
    // checks tell only skipped times from the rest, so first_of_two is checked here.
    const LocalTimeReading reading = read_local_time(unix_of(2026, 11, 1, 5400), eastern);
    EXPECT_EQ(reading.kind, LocalTimeReading::Kind::first_of_two);
    EXPECT_EQ(reading.offset_seconds, -4 * 3600);
    // Noon on the same day occurs once, so the change day alone must not mark a time as repeated.
    const LocalTimeReading noon = read_local_time(unix_of(2026, 11, 1, 43200), eastern);
    EXPECT_EQ(noon.kind, LocalTimeReading::Kind::single);
}

}  // namespace
}  // namespace korvalis
