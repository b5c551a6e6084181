/*
 * Checks the arithmetic between dates and day numbers, then the clocks whose readings are a date
 * and the seconds of that day. The fake clock starts where a test puts it and moves when advanced
 * or when a sleeper tied to it sleeps, so its readings can be compared exactly. The system clock
 * runs on by itself, so its readings are compared with a tolerance in seconds.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/sleeper.h"

namespace korvalis {
namespace {

TEST(CivilDays, RoundTripAcrossLeapYearsAndCenturies) {
    EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
    // 2000 is divisible by 400 and has a February 29, so March 1 is two days after February 28;
    // 1900 is divisible by 100 but not by 400 and has none.
    EXPECT_EQ(days_from_civil(2000, 3, 1) - days_from_civil(2000, 2, 28), 2);
    EXPECT_EQ(days_from_civil(1900, 3, 1) - days_from_civil(1900, 2, 28), 1);
    for (long day = days_from_civil(1600, 1, 1); day < days_from_civil(2400, 1, 1); day += 17) {
        const ClockReading date = civil_from_days(day, 0.0);
        EXPECT_EQ(days_from_civil(date.year, date.month, date.day), day);
    }
}

TEST(FakeClock, AdvancesAcrossMidnightMonthAndYear) {
    FakeClock clock({1991, 12, 31, 86399.5});
    clock.advance(1.0);
    EXPECT_EQ(clock.now(), (ClockReading{1992, 1, 1, 0.5}));
    clock.advance(-1.0);
    EXPECT_EQ(clock.now(), (ClockReading{1991, 12, 31, 86399.5}));
    // Sixty days from December 31, 1991: 31 lead to January 31 and 29 more to February 29, since
    // 1992 is a leap year.
    clock.advance(86400.0 * 60);
    EXPECT_EQ(clock.now().month, 2);
    EXPECT_EQ(clock.now().day, 29);
}

TEST(FakeSleeper, MovesTheFakeClockOn) {
    FakeClock clock({2000, 1, 1, 10.0});
    FakeSleeper sleeper(clock);
    sleeper.sleep(0.25);
    sleeper.sleep(0.25);
    EXPECT_DOUBLE_EQ(clock.now().seconds, 10.5);
    EXPECT_DOUBLE_EQ(sleeper.slept(), 0.5);
}

TEST(SystemClock, ShiftMovesOnlyThisProgramsView) {
    SystemClock clock;
    const ClockReading before = clock.now();
    clock.shift(2 * 86400.0 + 3600.0);
    const ClockReading after = clock.now();
    const double moved = static_cast<double>(days_from_civil(after.year, after.month, after.day) -
                                             days_from_civil(before.year, before.month, before.day)) *
                             86400.0 +
                         after.seconds - before.seconds;
    // Up to an hour more or less when a daylight change lies between the two.
    EXPECT_NEAR(moved, 2 * 86400.0 + 3600.0, 3600.0 + 5.0);
    // A second clock must still read the host's time: the shift belongs to one object.
    SystemClock untouched;
    const ClockReading host = untouched.now();
    EXPECT_NEAR(static_cast<double>(days_from_civil(host.year, host.month, host.day) -
                                    days_from_civil(before.year, before.month, before.day)) * 86400.0 +
                    host.seconds - before.seconds,
                0.0, 5.0);
}

TEST(SystemClock, SetGivesTheRequestedUtc) {
    SystemClock clock;
    clock.set({1991, 4, 22, 12 * 3600.0 + 34 * 60 + 56.25});
    const ClockReading now = clock.now();
    EXPECT_EQ(now.year, 1991);
    EXPECT_EQ(now.month, 4);
    EXPECT_EQ(now.day, 22);
    EXPECT_NEAR(now.seconds, 12 * 3600.0 + 34 * 60 + 56.25, 2.0);
}

}  // namespace
}  // namespace korvalis
