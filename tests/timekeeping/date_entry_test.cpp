// Typed dates, instants and epochs, as tables of what is typed and what it means.
#include <gtest/gtest.h>

#include "astro/epochs.h"
#include "console/colours.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/entry_console.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

// About 1.16e-5 day. It is the tolerance for entries whose value passes through decimal text or
// divisions.
constexpr double one_second_of_days = 1.0 / 86400;
// The instant the entries are read against: 1991 March 15, 6h UT.
constexpr double now_jd = 2448330.75;
// Dates up to 1582 October 4 are Julian and those from October 15 are Gregorian.
constexpr CalendarRule gregorian = CalendarRule::gregorian_from_1582;

// One accepted entry. The value is a Julian Date for every kind, epochs included. For date_local
// it is 0h of the calendar date with no zone applied, as the parser is given no zone; the kind
// tells the caller that one is still due.
struct DateCase {
    const char* typed;
    int kind;
    double value;
};

// Julian Dates of 0h of the calendar dates below, from the proleptic
// Gregorian day count (JD 1721424.5 is day 1 of year 1).
constexpr double march_15_1991 = 2448330.5;
// The D forms count from day 1 of the year of now_jd, so D32 is this date plus 31, February 1.
constexpr double january_1_1991 = 2448257.5;

// A missing month or year falls back to January 1988. A whole day gives a calendar date, local
// unless U follows, but a fraction of a day makes it an instant. Day 0 of January and day 32 of
// December are let through and roll into the neighbouring year.
constexpr DateCase accepted_dates[] = {
    {"", date_nothing, 0},
    {"#", date_instant, march_15_1991},
    {"*", date_instant, now_jd},
    {"+1.5", date_instant, now_jd + 1.5},
    {"-2", date_instant, now_jd - 2},
    {"2448000.5", date_instant, 2448000.5},
    {"JD2448000.5", date_instant, 2448000.5},
    {"jd 2448000.5", date_instant, 2448000.5},
    {"DJD33000", date_instant, 2448020.0},
    {"MJD48000", date_instant, 2448000.5},
    {"TJD8000", date_instant, 2448000.5},
    // J2000.0 is JD 2451545.0; B1950.0 is JD 2433282.42345905 (Lieske 1979).
    {"J2000", date_julian_epoch, 2451545.0},
    {"B1950", date_besselian_epoch, 2433282.42345905},
    {"D32", date_instant, january_1_1991 + 31},
    {"D1:12", date_instant, january_1_1991 + 0.5},
    {"D1,12:30", date_instant, january_1_1991 + 0.5 + 30.0 / 1440},
    {"D1:0:0:36", date_instant, january_1_1991 + 36.0 / 86400},
    {"d60.5", date_instant, january_1_1991 + 59.5},
    {"15,3,1991U", date_ut, march_15_1991},
    {"15,3,1991u", date_ut, march_15_1991},
    {"15,3,1991", date_local, march_15_1991},
    {"15,3,1991T", date_local, march_15_1991},
    {"15/3/1991", date_local, march_15_1991},
    {"15.5,3,1991", date_instant, march_15_1991 + 0.5},
    {"15.25,3,1991U", date_instant, march_15_1991 + 0.25},
    {"15", date_local, 2447175.5},          // 1988 January 15
    {"15,3", date_local, 2447235.5},        // 1988 March 15
    {"0,1,1991", date_local, 2448256.5},    // 1990 December 31
    {"32,12,1991", date_local, 2448622.5},  // 1992 January 1
    {"29,2,1992", date_local, 2448681.5},
    {"X", date_local, 2447160.5},           // day 0 of January 1988
    // The last and first days whose local and UT dates both keep to four
    // year digits in any zone (proleptic day counts).
    {"30,12,9999", date_local, 5373482.5},
    {"JD5373483.4", date_instant, 5373483.4},
    {"2,1,-9999", date_local, -1930710.5},
};

// The caution must be 0 as well, since an accepted entry never carries one.
TEST(DateEntry, EachFormGivesItsKindAndJulianDate) {
    for (const auto& c : accepted_dates) {
        const DateEntry entry = parse_date_entry(c.typed, now_jd, gregorian);
        EXPECT_EQ(entry.kind, c.kind) << c.typed;
        EXPECT_EQ(entry.caution, 0) << c.typed;
        EXPECT_NEAR(entry.value, c.value, one_second_of_days) << c.typed;
    }
}

// A round trip through gsd_from_jd. std::to_string keeps six decimals, an error of at most about
// 0.04 s, which is well inside the one second allowed.
TEST(DateEntry, GreenwichSiderealDateIsTheInstantOfThatSiderealCount) {
    const double gsd = gsd_from_jd(2448000.5);
    const DateEntry entry = parse_date_entry("GSD" + std::to_string(gsd), now_jd, gregorian);
    EXPECT_EQ(entry.kind, date_instant);
    EXPECT_NEAR(entry.value, 2448000.5, one_second_of_days);
}

// The limit separates a lone day number from a Julian Date: 401 is taken as JD 401, 400 as a day.
// A leading plus is looked at first, so +401 counts days from now whatever its size.
TEST(DateEntry, ABareNumberAbove400IsAJulianDateButNotAfterAPlus) {
    EXPECT_EQ(parse_date_entry("401", now_jd, gregorian), (DateEntry{date_instant, 401, 0}));
    EXPECT_EQ(parse_date_entry("+401", now_jd, gregorian).value, now_jd + 401);
    // 400 itself is a day of January 1988, refused as day 400.
    EXPECT_EQ(parse_date_entry("400", now_jd, gregorian).caution, caution_illegal_month_or_day);
}

// The calendar rule is part of the case because the skipped days depend on it.
struct RefusedCase {
    const char* typed;
    CalendarRule rule;
    int caution;
};

// February 29 in a common year has its own caution, while February 30 is simply illegal. The gap
// of 1582 is tried at both ends, October 5 and 14. The year limits sit one day inside the
// four-digit range, so January 1 of -9999 is refused where January 2 is accepted. Epochs and
// offsets meet the same limit: now plus 3000000 is JD 5448330.75, past 5373483.5.
constexpr RefusedCase refused_dates[] = {
    {"29,2,1991", gregorian, caution_not_leap_year},
    {"29,2,1900", gregorian, caution_not_leap_year},
    {"10,10,1582", gregorian, caution_calendar_gap},
    {"5,10,1582", gregorian, caution_calendar_gap},
    {"14,10,1582", gregorian, caution_calendar_gap},
    {"5,9,1752", CalendarRule::gregorian_from_1752, caution_calendar_gap},
    {"31,4,1991", gregorian, caution_illegal_month_or_day},
    {"1,13,1991", gregorian, caution_illegal_month_or_day},
    {"1,0,1991", gregorian, caution_illegal_month_or_day},
    {"0,2,1991", gregorian, caution_illegal_month_or_day},
    {"30,2,1992", gregorian, caution_illegal_month_or_day},
    {"33,12,1991", gregorian, caution_illegal_month_or_day},
    // Beyond any year the date fields hold: refused, never wrapped.
    {"1,1,99999", gregorian, caution_illegal_month_or_day},
    // The date texts show four year digits: 12026 would read as 2026.
    {"1,1,10000", gregorian, caution_illegal_month_or_day},
    {"31,12,9999", gregorian, caution_illegal_month_or_day},
    {"1,1,-9999", gregorian, caution_illegal_month_or_day},
    {"1,1,-10000", gregorian, caution_illegal_month_or_day},
    {"1,1,32767", gregorian, caution_illegal_month_or_day},
    {"JD5373483.5", gregorian, caution_illegal_month_or_day},  // 9999 December 31, 0h
    {"J10000", gregorian, caution_illegal_month_or_day},
    {"+3000000", gregorian, caution_illegal_month_or_day},
    {"JD1e300", gregorian, caution_illegal_month_or_day},
    {"+1e400", gregorian, caution_illegal_month_or_day},
};

// A refusal has the same kind as an empty entry, so only the caution tells the two apart.
TEST(DateEntry, RefusedDatesGiveKindZeroAndTheirCaution) {
    for (const auto& c : refused_dates) {
        const DateEntry entry = parse_date_entry(c.typed, now_jd, c.rule);
        EXPECT_EQ(entry.kind, date_nothing) << c.typed;
        EXPECT_EQ(entry.caution, c.caution) << c.typed;
    }
}

// A gap belongs to one rule only. Under the 1752 rule October 1582 is still wholly Julian, and
// under the 1582 rule September 1752 is an ordinary Gregorian month.
TEST(DateEntry, TheGapDaysExistUnderTheOtherRules) {
    EXPECT_EQ(parse_date_entry("10,10,1582", now_jd, CalendarRule::julian_only).kind, date_local);
    EXPECT_EQ(parse_date_entry("10,10,1582", now_jd, CalendarRule::gregorian_from_1752).kind, date_local);
    EXPECT_EQ(parse_date_entry("5,9,1752", now_jd, gregorian).value, 2361212.5);
    // 1900 was a leap year in the Julian calendar.
    EXPECT_EQ(parse_date_entry("29,2,1900", now_jd, CalendarRule::julian_only).kind, date_local);
}

TEST(DateEntry, ARefusedDateShowsItsCautionAndKeepsTheValue) {
    testing::EntryConsole io;
    io.screen.move_cursor(15, 3);
    // The \r is the RETURN that ends the entry. A second one has to be queued for the caution box,
    // which waits for a key of its own.
    io.terminal.push_text("29,2,1991\r");
    io.type_line("");  // RETURN closes the caution box
    const DateEntry entry =
        enter_date(io.console, "Enter DATE:  ", colour::bright_white, colour::yellow, colour::cyan, now_jd, gregorian, 123.0);
    EXPECT_EQ(entry.kind, date_nothing);
    // The value passed in as the last argument comes back untouched, so a caller can store the
    // result without losing its earlier date.
    EXPECT_EQ(entry.value, 123.0);
    EXPECT_EQ(io.terminal.last_frame().row_text(23, 3, 23), "Illegal DATE requested!");
    EXPECT_EQ(io.terminal.last_frame().row_text(24, 3, 24), "Req. year NOT Leap Year!");
}

// RETURN alone means "leave it as it is": the old value is returned with kind date_nothing,
// caution 0 and no bell, unlike a refused date, which has a caution.
TEST(DateEntry, NothingTypedKeepsTheValueWithoutACaution) {
    testing::EntryConsole io;
    io.type_line("");
    const DateEntry entry =
        enter_date(io.console, "Epoch: ", colour::bright_white, colour::yellow, colour::cyan, now_jd, gregorian, 2451545.0);
    EXPECT_EQ(entry, (DateEntry{date_nothing, 2451545.0, 0}));
    EXPECT_EQ(io.terminal.bells(), 0);
}

}  // namespace
}  // namespace korvalis
