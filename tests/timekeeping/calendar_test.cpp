/*
 * Checks the conversion between calendar dates and Julian Dates under three calendar rules, and
 * the leap year, weekday, Easter and season calculations that go with it. Table values pin down
 * chosen dates, and a day-by-day walk with its own date stepping covers the span between them. The
 * later tests lean on the conversion: the Easter and season checks turn their dates into Julian
 * Dates or back. Years before Christ are negative and there is no year 0, which the walk, the leap
 * years and the seasons all have to respect.
 */
#include "timekeeping/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/sun_of_date.h"
#include "timekeeping/delta_t.h"

namespace korvalis {
namespace {

constexpr auto julian = CalendarRule::julian_only;
constexpr auto reform_1582 = CalendarRule::gregorian_from_1582;
constexpr auto reform_1752 = CalendarRule::gregorian_from_1752;
// The loops that must hold whatever the calendar run over this list, so a new rule has to be added
// here to be covered.
constexpr CalendarRule all_rules[] = {julian, reform_1582, reform_1752};
constexpr double one_minute_in_days = 1.0 / 1440;

struct DateCase {
    int day, month, year;
    CalendarRule rule;
    // Julian days begin at noon, so midnight at the start of a date ends in .5.
    double jd;
};

// Julian Dates of 0h of the dates, from the almanac tables of Julian Dates
// and the two calendar reforms.
constexpr DateCase date_cases[] = {
    {1, 1, 2000, reform_1582, 2451544.5},
    {4, 10, 1582, reform_1582, 2299159.5},
    {15, 10, 1582, reform_1582, 2299160.5},
    {15, 10, 1582, julian, 2299170.5},
    {2, 9, 1752, reform_1752, 2361220.5},
    {14, 9, 1752, reform_1752, 2361221.5},
    {1, 1, -4713, julian, -0.5},
    {1, 1, -4713, reform_1582, -0.5},
    {1, 1, -4713, reform_1752, -0.5},
    {31, 12, -1, reform_1582, 1721422.5},
    {1, 1, 1, reform_1582, 1721423.5},
    {4, 10, 1957, reform_1582, 2436115.5},
};

// The same written date can mean different days: 15 October 1582 is 2299160.5 under the 1582
// reform but 2299170.5 in the Julian calendar, ten days later.
TEST(JulianDateFromCalendar, GivesTheJulianDateOfMidnight) {
    for (const DateCase& c : date_cases)
        EXPECT_DOUBLE_EQ(julian_date_from_calendar(c.day, c.month, c.year, c.rule), c.jd)
            << c.day << "-" << c.month << "-" << c.year << " rule " << static_cast<int>(c.rule);
}

// Runs the same table backwards. The fraction can be compared exactly with 0 because whole and
// half days are exact in a double.
TEST(CalendarFromJulianDate, GivesTheDateBack) {
    for (const DateCase& c : date_cases) {
        const CalendarDate date = calendar_from_julian_date(c.jd, c.rule);
        EXPECT_EQ(date.day, c.day) << c.jd;
        EXPECT_EQ(date.month, c.month) << c.jd;
        EXPECT_EQ(date.year, c.year) << c.jd;
        EXPECT_EQ(date.day_fraction, 0.0) << c.jd;
    }
}

TEST(CalendarFromJulianDate, NoonOfTheFirstDayOf2000HasHalfADayGone) {
    const CalendarDate date = calendar_from_julian_date(2451545.0, reform_1582);
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.year, 2000);
    // 2451545.0 is half a day after the 2451544.5 of that date's midnight.
    EXPECT_DOUBLE_EQ(date.day_fraction, 0.5);
    EXPECT_EQ(date.text, "01-01-2000");
}

// The text drops the minus sign, so code that must tell the two eras apart has to read the year
// field.
TEST(CalendarFromJulianDate, TextShowsTheMagnitudeOfAYearBeforeChrist) {
    const CalendarDate date = calendar_from_julian_date(-0.5, reform_1582);
    EXPECT_EQ(date.year, -4713);
    EXPECT_EQ(date.text, "01-01-4713");
}

TEST(CalendarFromJulianDate, ReformDaysJoinWithoutAGap) {
    // The day after the last Julian day is the first Gregorian one.
    EXPECT_EQ(calendar_from_julian_date(2299159.5 + 1, reform_1582).day, 15);
    // The next Julian Date after 2 September has to be the 14th: the dates jump while the day
    // count runs on.
    EXPECT_EQ(calendar_from_julian_date(2361220.5 + 1, reform_1752).day, 14);
    // Under the British reform the 1582 reform is a Julian date like any other.
    const CalendarDate before = calendar_from_julian_date(2299160.5, reform_1752);
    // 2299160.5 is 15 October under the 1582 reform; ten days less gives the Julian 5 October.
    EXPECT_EQ(before.day, 5);
    EXPECT_EQ(before.month, 10);
    EXPECT_EQ(before.year, 1582);
    // A quarter of a day before midnight is 18:00 of the previous date, so the switch to the new
    // calendar must happen at the midnight itself and not by rounding to the nearest day.
    const CalendarDate last_julian = calendar_from_julian_date(2361221.5 - 0.25, reform_1752);
    EXPECT_EQ(last_julian.day, 2);
    EXPECT_EQ(last_julian.month, 9);
}

// The day that follows (day, month, year) under the rule, written out by the
// calendar's own rules rather than by the conversion.
void next_day(int& day, int& month, int& year, CalendarRule rule) {
    // The two jumps come before the ordinary step, which would otherwise go on to the 5th or the
    // 3rd.
    if (rule == reform_1582 && year == 1582 && month == 10 && day == 4) { day = 15; return; }
    if (rule == reform_1752 && year == 1752 && month == 9 && day == 2) { day = 14; return; }
    // The table gives February 28 days, and is_leap_year returns 1 or 0, so it can be added
    // directly.
    const int length = month_entry(month).days + (month == 2 ? is_leap_year(year, rule) : 0);
    if (++day <= length) return;
    day = 1;
    if (++month <= 12) return;
    month = 1;
    // The year after -1 is 1. Stepping to 0 would put the expected dates one year off from there
    // on.
    year = year == -1 ? 1 : year + 1;
}

// Walks about 2.8 million days for each rule and tests both directions on each of them. The start,
// 1 January -4713, has the Julian Date -0.5 under all three rules.
TEST(CalendarConversion, EveryDayFrom4713BCTo3000RoundTripsUnderEveryRule) {
    for (CalendarRule rule : all_rules) {
        int day = 1, month = 1, year = -4713;
        double jd = -0.5;
        int failures = 0;
        // Stopping after five failures keeps one systematic error from flooding the output.
        while (year <= 3000 && failures < 5) {
            const CalendarDate date = calendar_from_julian_date(jd, rule);
            // Exact comparison of the Julian Dates is sound here, since they all end in .5 and
            // doubles hold such values exactly.
            if (date.day != day || date.month != month || date.year != year ||
                julian_date_from_calendar(day, month, year, rule) != jd) {
                ADD_FAILURE() << "rule " << static_cast<int>(rule) << " jd " << jd << " expected " << day << "-" << month
                              << "-" << year << " got " << date.text << " year " << date.year;
                ++failures;
            }
            next_day(day, month, year, rule);
            jd += 1;
        }
        // The walk has added one per day, so agreement at 1 January 3001 confirms the total number
        // of days, including the days left out at a reform.
        EXPECT_EQ(jd, julian_date_from_calendar(1, 1, 3001, rule)) << static_cast<int>(rule);
    }
}

// Callers can reach a neighbouring month by arithmetic on the day alone: day 0 is the last day of
// the month before, and day 32 of December is 1 January.
TEST(JulianDateFromCalendar, DaysOutsideTheMonthCountOn) {
    for (CalendarRule rule : all_rules) {
        EXPECT_EQ(julian_date_from_calendar(0, 1, 1991, rule), julian_date_from_calendar(31, 12, 1990, rule));
        EXPECT_EQ(julian_date_from_calendar(32, 12, 1991, rule), julian_date_from_calendar(1, 1, 1992, rule));
    }
    const CalendarDate day_zero = calendar_from_julian_date(julian_date_from_calendar(0, 1, 2000, reform_1582), reform_1582);
    EXPECT_EQ(day_zero.text, "31-12-1999");
}

// 1700 tells the two reforms apart, being still a Julian leap year under the 1752 rule. With no
// year 0 the leap years before Christ are -1, -5 and so on, one off the multiples of four, so -2
// is a common year.
TEST(IsLeapYear, FollowsTheRuleOfEachCalendar) {
    struct Case { int year; int julian, reform_1582, reform_1752; };
    const Case cases[] = {
        {1700, 1, 0, 1}, {1900, 1, 0, 0}, {2000, 1, 1, 1}, {1600, 1, 1, 1}, {1800, 1, 0, 0},
        {1991, 0, 0, 0}, {1992, 1, 1, 1}, {-1, 1, 1, 1}, {-5, 1, 1, 1}, {-2, 0, 0, 0}, {1500, 1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_leap_year(c.year, julian), c.julian) << c.year;
        EXPECT_EQ(is_leap_year(c.year, reform_1582), c.reform_1582) << c.year;
        EXPECT_EQ(is_leap_year(c.year, reform_1752), c.reform_1752) << c.year;
    }
}

// Numbers run from 1 for Sunday to 7 for Saturday, and names are padded on the left to nine
// characters. The seconds are added to the date: 86399 s after a Saturday midnight is still
// Saturday, 86400 s is Sunday.
TEST(DayOfWeek, NamesTheWeekdayOfADate) {
    struct Case { double jd; long seconds; int number; const char* name; };
    const Case cases[] = {
        {2451544.5, 0, 7, " Saturday"}, {2299160.5, 0, 6, "   Friday"}, {2361220.5, 0, 4, "Wednesday"},
        {2361221.5, 0, 5, " Thursday"}, {0.0, 0, 2, "   Monday"},       {2451544.5, 86400, 1, "   Sunday"},
        {2451544.5, 86399, 7, " Saturday"}, {2436115.5, 0, 6, "   Friday"},  // 1957 October 4
        {2440422.5, 0, 1, "   Sunday"},  // 1969 July 20
    };
    for (const Case& c : cases) {
        const Weekday w = day_of_week(c.jd, c.seconds);
        EXPECT_EQ(w.number, c.number) << c.jd << " + " << c.seconds;
        EXPECT_EQ(w.name, c.name) << c.jd << " + " << c.seconds;
    }
}

// The remainder completes the quotient, as in 1991 = 104 x 19 + 15. A dividend smaller than the
// divisor gives quotient 0 and comes back whole as the remainder.
TEST(QuotientRemainder, SplitsADivision) {
    struct Case { int a, b, q, r; };
    const Case cases[] = {{1991, 19, 104, 15}, {2000, 100, 20, 0}, {7, 31, 0, 7}, {0, 4, 0, 0}, {123, 451, 0, 123}};
    for (const Case& c : cases) {
        const QuotientRemainder qr = quotient_remainder(c.a, c.b);
        EXPECT_EQ(qr.quotient, c.q) << c.a << "/" << c.b;
        EXPECT_EQ(qr.remainder, c.r) << c.a << "/" << c.b;
    }
}

TEST(EasterSunday, FollowsTheGregorianComputus) {
    // Church tables of Easter Sunday; 1818 and 2285 the earliest (March 22),
    // 1943 and 2038 the latest (April 25) dates it can take.
    struct Case { int year, month, day; };
    const Case cases[] = {
        {1991, 3, 31}, {2000, 4, 23}, {2019, 4, 21}, {1818, 3, 22}, {2285, 3, 22}, {1943, 4, 25}, {2038, 4, 25},
        {1961, 4, 2},  {2008, 3, 23}, {2011, 4, 24}, {2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5},  {1954, 4, 18},
    };
    for (const Case& c : cases) {
        // Only the year is passed, with no rule, and the result is a Gregorian date; the weekday
        // check therefore converts it under the 1582 reform.
        const MonthDay easter = easter_sunday(c.year);
        EXPECT_EQ(easter.month, c.month) << c.year;
        EXPECT_EQ(easter.day, c.day) << c.year;
        // Easter always falls on a Sunday.
        EXPECT_EQ(day_of_week(julian_date_from_calendar(easter.day, easter.month, c.year, reform_1582), 0).number, 1) << c.year;
    }
}

TEST(CalendarRuleFromFlag, ReadsTheThreeFlagValues) {
    EXPECT_EQ(calendar_rule_from_flag(0), julian);
    EXPECT_EQ(calendar_rule_from_flag(1), reform_1582);
    EXPECT_EQ(calendar_rule_from_flag(2), reform_1752);
    // A flag outside 0 to 2 falls back to the 1582 reform instead of failing.
    EXPECT_EQ(calendar_rule_from_flag(7), reform_1582);
}

// month_entry counts months from 1. The sum of 365 guards the lengths that are not checked singly,
// with February held at 28 and the leap day left to is_leap_year.
TEST(MonthTable, HoldsTheTwelveMonthsAndTheirDays) {
    EXPECT_EQ(month_entry(1).name, "JANUARY");
    EXPECT_EQ(month_entry(2).days, 28);
    EXPECT_EQ(month_entry(9).name, "SEPTEMBER");
    EXPECT_EQ(month_entry(12).days, 31);
    int year_days = 0;
    for (const MonthEntry& m : month_table) year_days += m.days;
    EXPECT_EQ(year_days, 365);
    // Nine is the length of "Wednesday"; the shorter names carry blanks so that a weekday takes
    // the same width wherever it is printed.
    for (std::string_view name : weekday_names) EXPECT_EQ(name.size(), 9u) << name;
}

struct SeasonCase {
    SeasonEvent kind;
    int year;
    int month, day, hour, minute;  // UT
};

// Instants of the equinoxes and solstices in UT from an independent
// ephemeris (the almanac's tables of the seasons), to the minute.
constexpr SeasonCase season_cases[] = {
    {SeasonEvent::march_equinox, 2000, 3, 20, 7, 35},
    {SeasonEvent::june_solstice, 2024, 6, 20, 20, 51},
    {SeasonEvent::december_solstice, 1991, 12, 22, 8, 53},
    {SeasonEvent::march_equinox, 2024, 3, 20, 3, 6},
    {SeasonEvent::september_equinox, 2024, 9, 22, 12, 44},
    {SeasonEvent::december_solstice, 2024, 12, 21, 9, 21},
    {SeasonEvent::june_solstice, 1991, 6, 21, 21, 19},
};

// The day can be compared exactly despite the tolerance, because the instants listed lie hours
// away from midnight; the closest, at 21:19, still has 2 h 41 min to go.
TEST(EquinoxOrSolstice, FindsTheUtInstantWithinFiveMinutes) {
    for (const SeasonCase& c : season_cases) {
        const SeasonInstant instant = equinox_or_solstice(c.kind, c.year, reform_1582);
        const double expected = julian_date_from_calendar(c.day, c.month, c.year, reform_1582) + (c.hour * 60 + c.minute) / 1440.0;
        EXPECT_NEAR(instant.jd_ut, expected, 5 * one_minute_in_days) << c.year << " kind " << static_cast<int>(c.kind);
        EXPECT_EQ(instant.day, c.day) << c.year << " kind " << static_cast<int>(c.kind);
    }
}

TEST(EquinoxOrSolstice, TextGivesDateAndMinuteInUt) {
    const SeasonInstant instant = equinox_or_solstice(SeasonEvent::march_equinox, 2000, reform_1582);
    // The length is asserted first because substr(16) throws if the text is shorter than that.
    ASSERT_EQ(instant.text.size(), std::string("20-03-2000 07:35 UT").size()) << instant.text;
    // Characters 14 and 15, the minutes, are left out of the comparison, since the instant is held
    // to a tolerance of minutes and not to the exact one.
    EXPECT_EQ(instant.text.substr(0, 14), "20-03-2000 07:");
    EXPECT_EQ(instant.text.substr(16), " UT");
}

TEST(EquinoxOrSolstice, EachKindEndsOnItsOwnEventAtItsLongitude) {
    for (int year : {1991, 1900, 2100}) {
        for (int k = 1; k <= 4; ++k) {
            const SeasonInstant instant = equinox_or_solstice(static_cast<SeasonEvent>(k), year, reform_1582);
            const CalendarDate date = calendar_from_julian_date(instant.jd_ut, reform_1582);
            // The kinds are numbered 1 to 4 from the March equinox, so 3k gives their months 3, 6,
            // 9 and 12. A search that settled on a neighbouring event would fail here.
            EXPECT_EQ(date.month, 3 * k) << year << " kind " << k;
            EXPECT_EQ(date.year, year) << year << " kind " << k;
            // Back in dynamical time the Sun stands at the event's longitude.
            const double jde = instant.jd_ut + delta_t_seconds(instant.jd_ut, reform_1582) / 86400;
            // sun_of_date takes Julian centuries counted from 2415020, one century before 2451545,
            // hence the added 1.
            const double lambda = sun_of_date((jde - 2451545) / 36525 + 1).apparent_longitude;
            // The remainder brings the difference into -180 to 180 degrees, so a March longitude
            // of 359.999999 counts as -0.000001 and not as nearly 360. The Sun moves about one
            // degree a day, which makes 1e-5 degrees a little under one second.
            EXPECT_NEAR(std::remainder(lambda - 90.0 * (k - 1), 360.0), 0.0, 1e-5) << year << " kind " << k;
        }
    }
    EXPECT_EQ(equinox_or_solstice(SeasonEvent::june_solstice, 1991, reform_1582).day, 21);
    EXPECT_EQ(equinox_or_solstice(SeasonEvent::december_solstice, 1991, reform_1582).day, 22);
}

TEST(EquinoxOrSolstice, AYearBeforeChristGivesTheSeasonsOfThatYear) {
    // There is no year 0: the page of -1 (1 BC) follows straight on from year 1.
    for (int year : {-1, -44, -500}) {
        for (int k = 1; k <= 4; ++k) {
            const SeasonInstant instant = equinox_or_solstice(static_cast<SeasonEvent>(k), year, reform_1582);
            const CalendarDate date = calendar_from_julian_date(instant.jd_ut, reform_1582);
            // Treating -1 as if a year 0 followed it would give an instant one year away, which
            // the year check catches even though the month would still fit.
            EXPECT_EQ(date.year, year) << year << " kind " << k;
            EXPECT_EQ(date.month, 3 * k) << year << " kind " << k;
        }
    }
    // One tropical year separates the March equinoxes of 1 BC and AD 1.
    constexpr double tropical_year = 365.2422;
    const double before = equinox_or_solstice(SeasonEvent::march_equinox, -1, reform_1582).jd_ut;
    const double after = equinox_or_solstice(SeasonEvent::march_equinox, 1, reform_1582).jd_ut;
    // The years -1 and 1 are neighbours, so a single tropical year lies between them and not two.
    // The tolerance of 0.01 day is 14.4 minutes, which leaves room for the interval to vary
    // slightly from year to year.
    EXPECT_NEAR(after - before, tropical_year, 0.01);
}

}  // namespace
}  // namespace korvalis
