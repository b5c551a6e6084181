// The calendar under a zone's rules: the change days are the zone's own, and
// each phase of the Moon is timed in the offset in force at that phase.
#include <gtest/gtest.h>

#include <string>

#include "platform/time_zone_rules.h"
#include "support/case_name.h"
#include "timekeeping/holidays.h"

namespace korvalis {
namespace {

constexpr CalendarRule gregorian = CalendarRule::gregorian_from_1582;

// The offset the system's tz database gives a zone at a Julian Date of UT.
LocalOffsetAt offset_of_zone(const char* zone) {
    return [zone](double jd_ut) {
        static const SystemTimeZones zones;
        const auto state = zones.at(zone, (jd_ut - 2440587.5) * 86400.0);
        return state ? static_cast<double>(state->offset_seconds) : 0.0;
    };
}

struct ChangeDaysCase {
    const char* zone;
    int year;
    DaylightChangeDays expected;
};

class ZoneChangeDays : public ::testing::TestWithParam<ChangeDaysCase> {};

TEST_P(ZoneChangeDays, AreTheDaysTheZonesClocksChange) {
    const ChangeDaysCase& c = GetParam();
    const DaylightChangeDays days = zone_change_days(c.year, gregorian, offset_of_zone(c.zone));
    EXPECT_EQ(days.begin_month, c.expected.begin_month) << c.zone;
    EXPECT_EQ(days.begin_day, c.expected.begin_day) << c.zone;
    EXPECT_EQ(days.end_month, c.expected.end_month) << c.zone;
    EXPECT_EQ(days.end_day, c.expected.end_day) << c.zone;
}

// Sources: the tz database's rules for the zones (EU: last Sundays of March
// and October; New South Wales: first Sundays of October and April; the
// United States from 2007: second Sunday of March, first of November).
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneChangeDays,
    ::testing::Values(ChangeDaysCase{"Europe/Berlin", 2026, {3, 29, 10, 25}},
                      ChangeDaysCase{"Europe/Madrid", 2027, {3, 28, 10, 31}},
                      ChangeDaysCase{"America/New_York", 2026, {3, 8, 11, 1}},
                      ChangeDaysCase{"Australia/Sydney", 2026, {10, 4, 4, 5}},
                      ChangeDaysCase{"Asia/Kolkata", 2026, {0, 0, 0, 0}},
                      ChangeDaysCase{"Asia/Tokyo", 2026, {0, 0, 0, 0}}),
    [](const auto& tested) {
        return testing::case_name(tested.param.zone + (" " + std::to_string(tested.param.year)));
    });

TEST(ZoneChangeDays, AreFoundWithAFixedOffsetNowhere) {
    const DaylightChangeDays days = zone_change_days(2026, gregorian, [](double) { return 3600.0; });
    EXPECT_EQ(days.begin_month, 0);
    EXPECT_EQ(days.end_month, 0);
}

// "Full Moon: 04:12 (02:12 UT)": local minus UT of the text, in minutes.
int local_minus_ut_minutes(const std::string& text) {
    const auto colon = text.find(": ");
    const int local = std::stoi(text.substr(colon + 2, 2)) * 60 + std::stoi(text.substr(colon + 5, 2));
    const auto open = text.find('(');
    const int ut = std::stoi(text.substr(open + 1, 2)) * 60 + std::stoi(text.substr(open + 4, 2));
    return ((local - ut) % 1440 + 1440) % 1440;
}

TEST(ZoneMoonPhases, EachPhaseIsTimedInTheOffsetInForceAtIt) {
    // March 2026 in Berlin: CET until the 29th, CEST after.
    MonthEvents march;
    add_moon_phases(march, 3, 2026, gregorian, offset_of_zone("Europe/Berlin"));
    ASSERT_GE(march.moon_phases.size(), 4u);
    for (const MoonPhaseOfMonth& phase : march.moon_phases)
        EXPECT_EQ(local_minus_ut_minutes(phase.text), phase.day < 29 ? 60 : 120) << phase.text;

    MonthEvents april;
    add_moon_phases(april, 4, 2026, gregorian, offset_of_zone("Europe/Berlin"));
    ASSERT_GE(april.moon_phases.size(), 4u);
    for (const MoonPhaseOfMonth& phase : april.moon_phases) EXPECT_EQ(local_minus_ut_minutes(phase.text), 120) << phase.text;
}

TEST(ZoneMoonPhases, APhaseJustOutsideTheLocalMonthIsNotListed) {
    // The full moons of 2026 May 1, 17:23 UT, and May 31, 08:45 UT: twenty
    // hours ahead of UT (more than any zone, so that the day is beyond doubt)
    // the second falls on June 1.
    MonthEvents may_west, may_east;
    add_moon_phases(may_west, 5, 2026, gregorian, [](double) { return 0.0; });
    add_moon_phases(may_east, 5, 2026, gregorian, [](double) { return 20.0 * 3600.0; });
    const auto full_moons = [](const MonthEvents& events) {
        int count = 0;
        for (const MoonPhaseOfMonth& phase : events.moon_phases) count += phase.phase == 2 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(full_moons(may_west), 2);  // May 1 and May 31
    EXPECT_EQ(full_moons(may_east), 1);  // the second falls on June 1
}

}  // namespace
}  // namespace korvalis
