#pragma once
// Calendar dates and Julian Dates under the three calendar rules, leap years,
// weekdays, Easter and the equinoxes and solstices. Years are numbered as in
// history: there is no year 0 and -1 is 1 BC.
#include <functional>
#include <string>
#include <string_view>

#include "timekeeping/calendar_tables.h"

namespace korvalis {

// Which calendar a date is read in; the values are those of the calendar flag.
enum class CalendarRule : int {
    julian_only = 0,
    gregorian_from_1582 = 1,  // 1582 October 4 is followed by October 15
    gregorian_from_1752 = 2,  // 1752 September 2 is followed by September 14 (Great Britain)
};

// The rule of a stored calendar flag; an unknown value is read as the usual 1582 reform.
CalendarRule calendar_rule_from_flag(int flag);

inline constexpr double first_gregorian_jd_1582 = 2299160.5;
inline constexpr double first_gregorian_jd_1752 = 2361221.5;

// The date texts show the year's magnitude in four digits: no date the
// program shows lies beyond this year on either side of year 1.
inline constexpr int latest_shown_year = 9999;

// The Julian Date of 0h of the date. The day is not checked against the
// month: January 0 is December 31 of the year before.
double julian_date_from_calendar(int day, int month, int year, CalendarRule rule);

struct CalendarDate {
    int day = 1;
    int month = 1;
    int year = 1;               // historical numbering
    double day_fraction = 0.0;  // time of day from 0h, 0 <= fraction < 1
    std::string text;           // DD-MM-YYYY, the year's magnitude
};
// Defined from Julian Date -0.5 (-4713 January 1, 0h) on.
CalendarDate calendar_from_julian_date(double jd, CalendarRule rule);

// 1 in a leap year under the rule, else 0. Year 0 is taken as year 1.
int is_leap_year(int year, CalendarRule rule);

struct Weekday {
    int number = 1;  // 1 Sunday ... 7 Saturday
    std::string_view name;
};
Weekday day_of_week(double jd, long seconds);

struct QuotientRemainder {
    int quotient = 0;
    int remainder = 0;
};
// For the non-negative operands of the Easter computus.
QuotientRemainder quotient_remainder(int a, int b);

struct MonthDay {
    int month = 3;
    int day = 1;
};
// Easter Sunday by the Gregorian computus, for any year number given.
MonthDay easter_sunday(int year);

enum class SeasonEvent : int { march_equinox = 1, june_solstice = 2, september_equinox = 3, december_solstice = 4 };

// The date and the clock to the minute that the calendar shows for an
// instant: its seconds are first raised by `added_seconds` (0.5 cuts the
// minutes, 30.5 rounds them), and the date follows the minute over midnight.
struct DateAndMinute {
    CalendarDate date;
    int minutes = 0;  // of the day, 0-1439
};
DateAndMinute date_and_minute_of(double jd, double added_seconds, CalendarRule rule);
// HH:MM of minutes of a day.
std::string minute_of_day_text(int minutes);

struct SeasonInstant {
    double jd_ut = 0.0;  // the instant in UT
    int day = 1;         // its day of the month under the rule
    DateAndMinute shown; // the UT date and minute of the text
    std::string text;    // "DD-MM-YYYY hh:mm UT", cp437
};
// The Sun's apparent ecliptic longitude (degrees, true equinox of date) at
// a Julian Date of TT, as a theory of places gives it.
using SunLongitudeAt = std::function<double(double jd_tt)>;

// The instant of an equinox or solstice of `year` (the year as the calendar
// page shows it), from the Sun's apparent longitude: the theory's when one
// is given, else the low-precision Sun of date.
SeasonInstant equinox_or_solstice(SeasonEvent kind, int year, CalendarRule rule,
                                  const SunLongitudeAt& sun_longitude = {});

}  // namespace korvalis
