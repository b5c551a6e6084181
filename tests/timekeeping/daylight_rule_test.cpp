/*
 * Checks the United States daylight time rule in two steps: the calendar days on which the clocks
 * change in a year, then the daylight flag for a local time on or around those days. Both tests
 * run a table of cases and print the reason of a failing one. The years chosen straddle 2007, when
 * the rule moved from April and October to March and November. The flag passed in matters in the
 * repeated autumn hour, where the clock reading alone cannot tell the two passes apart.
 */
#include "timekeeping/daylight_rule.h"

#include <gtest/gtest.h>

namespace korvalis {
namespace {

// Local times are given in seconds since midnight, so 2 * hours is 02:00 and one second less is
// 01:59:59.
constexpr double hours = 3600.0;
constexpr double one_second = 1.0;

TEST(DaylightChangeDays, FollowTheRuleOfTheirYear) {
    struct Case { int year; DaylightChangeDays days; const char* why; };
    // April 1, 1991 was a Monday, so its first Sunday is April 7. In 2007 March 1 was a Thursday,
    // which puts the second Sunday on March 11. Months that begin on a Sunday or Monday give the
    // earliest and latest possible days.
    const Case cases[] = {
        {1991, {4, 7, 10, 27}, "the program's own year"},
        {1990, {4, 1, 10, 28}, "April 1 a Sunday is itself the first Sunday"},
        {1993, {4, 4, 10, 31}, "October 1 a Friday makes October 31 the last Sunday"},
        {2006, {4, 2, 10, 29}, "the last year of the April rule"},
        {2007, {3, 11, 11, 4}, "the first year of the March rule"},
        {2026, {3, 8, 11, 1}, "March 1 and November 1 both Sundays"},
        {2027, {3, 14, 11, 7}, "March 1 a Monday"},
    };
    for (const Case& c : cases) {
        const DaylightChangeDays d = daylight_change_days(c.year);
        EXPECT_EQ(d.begin_month, c.days.begin_month) << c.year << ": " << c.why;
        EXPECT_EQ(d.begin_day, c.days.begin_day) << c.year << ": " << c.why;
        EXPECT_EQ(d.end_month, c.days.end_month) << c.year << ": " << c.why;
        EXPECT_EQ(d.end_day, c.days.end_day) << c.year << ": " << c.why;
    }
}

TEST(DaylightByRule, ChangesAtTwoInTheMorningOfEachChangeDay) {
    // The flag is the daylight state before the call and expected is the state it must return.
    struct Case { int day, month, year; double seconds; int flag; int expected; const char* why; };
    // On the autumn day 01:00 to 02:00 occurs twice: flag 1 means the first pass and stays 1, flag
    // 0 means the second and stays 0. Outside that hour the incoming flag has no say, so 00:59:59
    // with flag 0 still returns 1.
    const Case cases[] = {
        {7, 4, 1991, 2 * hours - one_second, 0, 0, "spring, a second before the change"},
        {7, 4, 1991, 2 * hours, 0, 1, "spring, at the change"},
        {27, 10, 1991, 2 * hours - one_second, 1, 1, "autumn, still daylight time"},
        {27, 10, 1991, 2 * hours, 1, 0, "autumn, at the change"},
        {27, 10, 1991, 1 * hours, 0, 0, "autumn, the repeated hour begins on standard time"},
        {27, 10, 1991, 2 * hours - one_second, 0, 0, "autumn, the repeated hour stays standard"},
        {27, 10, 1991, 1 * hours - one_second, 0, 1, "autumn, before the repeated hour"},
        {6, 4, 1991, 23 * hours, 0, 0, "the day before spring"},
        {8, 4, 1991, 0, 1, 1, "the day after spring"},
        {28, 10, 1991, 0, 0, 0, "the day after autumn"},
        {15, 7, 1991, 0, 0, 1, "summer"},
        {15, 1, 1991, 12 * hours, 1, 0, "winter"},
        {8, 3, 2026, 2 * hours - one_second, 0, 0, "2026 spring, before"},
        {8, 3, 2026, 2 * hours, 0, 1, "2026 spring, at the change"},
        {20, 3, 2026, 12 * hours, 0, 1, "2026 late March was standard time under the old rule"},
        {1, 11, 2026, 2 * hours - one_second, 1, 1, "2026 autumn, before"},
        {1, 11, 2026, 2 * hours, 1, 0, "2026 autumn, at the change"},
        {1, 11, 2026, 1.5 * hours, 0, 0, "2026 autumn, repeated hour"},
        {25, 10, 2026, 12 * hours, 1, 1, "2026 late October is still daylight time"},
        {2, 11, 2026, 12 * hours, 0, 0, "2026 after the change"},
        {1, 4, 1990, 2 * hours, 0, 1, "April 1 a Sunday"},
        {31, 10, 1993, 2 * hours, 1, 0, "October 31 the last Sunday"},
        {30, 10, 1993, 12 * hours, 1, 1, "the day before October 31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daylight_by_rule(c.day, c.month, c.year, c.seconds, c.flag), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " " << c.seconds << " s: " << c.why;
}

}  // namespace
}  // namespace korvalis
