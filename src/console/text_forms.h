#pragma once
// The fixed text forms of numbers, clock times, dates, angles and epochs.
// Every text returned here is in code page 437 (the degree sign is byte 248).
#include <string>
#include <string_view>

#include "timekeeping/calendar.h"

namespace korvalis {

// The three switchable angle and hour forms (F7).
inline constexpr int format_sexagesimal = 1;       // DDD°MM'SS.ss" and HH:MM:SS.ss
inline constexpr int format_decimal_minutes = 0;   // DDD°MM.mmmm' and HH:MM.mmmm
inline constexpr int format_decimal_units = -1;    // DDD.dddddd° and HH.hhhhhhh

// A numeric picture: literals around one field of "#" digit positions, with
// an optional leading "+", one "." and "," positions before the point. The
// picture is written in UTF-8 (as in source text); the result is cp437. A value
// too wide for its field comes out as "%" and the whole number. A value
// exactly half way between two printable ones rounds away from zero.
std::string format_picture(std::string_view picture_utf8, double value);

// 00 to 99; other values are taken modulo 100.
std::string two_digits(int n);
// The tens digit, or `fill` when it is 0, then the units digit.
std::string two_digits_fill(int n, std::string_view fill);

// Clock text of a time of day in seconds (any real; wrapped into one day).
// kind 1: HH:MM:SS, kind 0: HH:MM (decimal minutes), kind -1: HH (decimal
// hours); `decimals` digits follow a point. Half a unit of the last decimal of
// a second is added first, so seconds round and decimal minutes and hours cut.
std::string time_of_day_text(double seconds, int decimals, int kind, std::string_view tens_of_hours_fill);

// DD-MM-YYYY with the year's magnitude (its sign is shown elsewhere).
std::string date_text(int day, int month, int year);
// The year in four digits, with a minus sign before our era: 1991, -0044.
std::string signed_year_text(int year);

// DD.dddd MON YYYY: the day with four decimals (cut), the month's first three
// letters and the year's magnitude, for a Julian Date read under `rule`.
std::string day_fraction_date_text(double jd, CalendarRule rule);

struct Sexagesimal {
    int whole = 0;        // degrees or hours, of the magnitude
    int minutes = 0;
    double seconds = 0;   // two decimals, below 60
};
// The magnitude split after half a hundredth of a second is added, so that
// the seconds carry into the minutes before anything is printed.
Sexagesimal split_sexagesimal(double value);

// SS.ss of seconds below 60.
std::string seconds_text(double seconds);
// An angle in degrees in the form chosen by `format_option`, four columns for
// the whole degrees with the sign just before the digits.
std::string angle_text(double degrees, int format_option);
// A value in hours in the form chosen by `format_option`; the sexagesimal and
// decimal-minute forms do not show a sign.
std::string hours_text(double hours, int format_option);
// The label and the epoch as YYYY.y (cut, not rounded).
std::string epoch_text(std::string_view label_utf8, double epoch_years);

}  // namespace korvalis
