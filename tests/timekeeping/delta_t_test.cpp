/*
 * Checks Delta T, the difference between dynamical and universal time, and the whole seconds
 * between TAI and UTC. Delta T comes from a parabola before 1620, from yearly values with
 * interpolation after that, from a held value of 69.29 s up to 2030, and from a rising parabola
 * beyond. The tests pin values inside each stretch and then step across the joins, because a jump
 * there would shift every instant converted nearby. The TAI tests work by year and month, the
 * finest step at which the value changes in their tables.
 */
#include "timekeeping/delta_t.h"

#include <gtest/gtest.h>

#include <cmath>

#include "timekeeping/delta_t_tables.h"

namespace korvalis {
namespace {

// Dates before the 1582 reform are read in the Julian calendar under this rule, which matters for
// the year 1500 below.
constexpr auto gregorian = CalendarRule::gregorian_from_1582;
constexpr double hundredth = 0.01;
// For values that must come back as tabulated, with room only for rounding.
constexpr double tiny = 1e-9;
// A step across a seam short enough for Delta T to change by far less than
// a millisecond on its own.
constexpr double seam_step_days = 1e-4;
constexpr double one_millisecond = 0.001;

// 0h of January 1 is where the yearly values sit, so no interpolation enters at these instants.
double jan_1(int year) { return julian_date_from_calendar(1, 1, year, gregorian); }

TEST(DeltaT, OldTableRegionKeepsItsValues) {
    struct Case { int year; double seconds; };
    const Case cases[] = {{1620, 124.00}, {1700, 9.00}, {1800, 13.70}, {1870, 1.61}, {1900, -2.72},
                          {1950, 29.15}, {1980, 50.54}, {1991, 57.40}, {1992, 57.90}};
    for (const Case& c : cases) EXPECT_NEAR(delta_t_seconds(jan_1(c.year)), c.seconds, tiny) << c.year;
    const double july_1991 = delta_t_seconds(julian_date_from_calendar(15, 7, 1991, gregorian));
    // A July date has to fall strictly between the January values of 1991 and 1992, which shows
    // that the table is interpolated and not stepped.
    EXPECT_GT(july_1991, 57.40);
    EXPECT_LT(july_1991, 57.90);
}

// IERS Earth orientation series, Delta T at January 1.
TEST(DeltaT, PublishedValuesHoldFrom1993To2022) {
    struct Case { int year; double seconds; };
    const Case cases[] = {{1993, 59.12}, {1996, 61.63}, {2000, 63.83}, {2006, 64.85}, {2010, 66.07},
                          {2016, 68.10}, {2019, 69.22}, {2020, 69.36}, {2022, 69.29}};
    for (const Case& c : cases) EXPECT_NEAR(delta_t_seconds(jan_1(c.year)), c.seconds, tiny) << c.year;
    // Walks the table itself as well as the literals above, so an index shifted by one year fails
    // here. Entry 0 belongs to 1993.
    for (int year = 1993; year <= 2022; ++year)
        EXPECT_NEAR(delta_t_seconds(jan_1(year)), delta_t_seconds_1993_2022[static_cast<std::size_t>(year - 1993)], tiny) << year;
}

TEST(DeltaT, InterpolatesWithinAYear) {
    // Half way through 2000 (a leap year, 366 days) lies half way between
    // 63.83 and 64.09.
    EXPECT_NEAR(delta_t_seconds(jan_1(2000) + 183), (63.83 + 64.09) / 2, tiny);
}

TEST(DeltaT, TodayIsNearTheObservedValue) {
    // Observed Delta T in 2026 is about 69.2 s.
    EXPECT_NEAR(delta_t_seconds(julian_date_from_calendar(1, 6, 2026, gregorian)), 69.2, 0.2);
}

TEST(DeltaT, ParabolaBefore1620MeetsTheTable) {
    // At 1620 January 1 both branches give 124.00 s.
    EXPECT_NEAR(delta_t_seconds(jan_1(1620) - seam_step_days), 124.00, hundredth);
    EXPECT_NEAR(delta_t_seconds(jan_1(1620)), 124.00, tiny);
    // Year 1500: t is about -3 centuries from 1800, 32.5 x 3.1^2 + 6.68 s.
    const double jd_1500 = jan_1(1500);
    // Centuries from the parabola's origin, about -3.0 for 1500. The result is near 32.5 x 9.61 +
    // 6.68 = 319 s.
    const double t = (jd_1500 - 2378497) / 36525;
    EXPECT_NEAR(delta_t_seconds(jd_1500), 32.5 * (t - 0.1) * (t - 0.1) + 6.6767, tiny);
    // A fixed number guards against an error in the formula that the line above would repeat on
    // both sides.
    EXPECT_NEAR(delta_t_seconds(jd_1500), 319.0, 1.0);
}

TEST(DeltaT, IsContinuousAtEverySeam) {
    // Every January 1 is a seam, since the interpolation slope changes there.
    for (int year = 1620; year <= 2023; ++year) {
        const double seam = jan_1(year);
        // In 1620 two separate formulas meet and agree only to the hundredth; the later seams
        // share a tabulated value and must match far more closely.
        const double tolerance = year == 1620 ? hundredth : one_millisecond;
        EXPECT_NEAR(delta_t_seconds(seam - seam_step_days), delta_t_seconds(seam), tolerance) << year;
    }
    // The join of the long-term parabola after the held value.
    const double join = jan_1(2030);
    // Just before 2030 the value is still the held constant, hence the tight tolerance. Just after
    // it the parabola has begun to move, though by less than a millisecond.
    EXPECT_NEAR(delta_t_seconds(join - seam_step_days), 69.29, tiny);
    EXPECT_NEAR(delta_t_seconds(join + seam_step_days), 69.29, one_millisecond);
}

TEST(DeltaT, HoldsTheLastValueAndThenGrowsAlongTheParabola) {
    EXPECT_NEAR(delta_t_seconds(julian_date_from_calendar(31, 12, 2029, gregorian)), 69.29, tiny);
    double previous = delta_t_seconds(jan_1(2030));
    // A step of seven years is enough to catch a fall or a flat stretch without testing each year.
    for (int year = 2031; year <= 3000; year += 7) {
        const double value = delta_t_seconds(jan_1(year));
        EXPECT_GT(value, previous) << year;
        previous = value;
    }
}

TEST(TaiMinusUtc, FollowsTheTableAndTheLeapSeconds) {
    struct Case { int year, month, seconds; };
    // The pairs of June and July, or December and January, bracket a leap second: December 2016
    // gives 36 and January 2017 gives 37. Years before 1958 give 0, even those before our era.
    const Case cases[] = {
        {1957, 12, 0}, {-44, 3, 0},  {1958, 1, 0},  {1959, 7, 1},  {1962, 7, 3},  {1971, 12, 9},  {1972, 1, 10},
        {1972, 7, 11}, {1981, 6, 19}, {1990, 1, 25}, {1991, 1, 26}, {1991, 7, 26},
        // The leap seconds since 1992, each from the first day of its month.
        {1992, 1, 26}, {1992, 6, 26}, {1992, 7, 27}, {1993, 1, 27}, {1993, 7, 28}, {1994, 6, 28}, {1994, 7, 29},
        {1995, 12, 29}, {1996, 1, 30}, {1997, 6, 30}, {1997, 7, 31}, {1998, 12, 31}, {1999, 1, 32}, {2005, 12, 32},
        {2006, 1, 33}, {2008, 12, 33}, {2009, 1, 34}, {2012, 6, 34}, {2012, 7, 35}, {2015, 6, 35}, {2015, 7, 36},
        {2016, 12, 36}, {2017, 1, 37}, {2026, 4, 37}, {2100, 1, 37},
    };
    for (const Case& c : cases) EXPECT_EQ(tai_minus_utc_seconds(c.year, c.month), c.seconds) << c.year << "-" << c.month;
}

TEST(TaiMinusUtc, NeverFallsAndNeverExceedsSixtySeconds) {
    // Carried from one year into the next, so a fall between July and the following January is
    // caught too.
    int previous = 0;
    for (int year = 1950; year <= 3000; ++year) {
        for (int month : {1, 7}) {
            const int value = tai_minus_utc_seconds(year, month);
            EXPECT_GE(value, previous) << year << "-" << month;
            EXPECT_LE(value, 60) << year << "-" << month;
            previous = value;
        }
    }
}

}  // namespace
}  // namespace korvalis
