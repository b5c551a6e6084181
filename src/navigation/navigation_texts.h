#pragma once
// The texts of the navigation screens that depend on the format option:
// elapsed times and the fix's date and time. Code page 437 bytes.
#include <string>

#include "timekeeping/calendar.h"

namespace korvalis {

// Days (when a day or more has passed) then the hours of the day in the
// form of the format option: "  2d 02:00:00" or "     01:30:00".
std::string elapsed_time_text(double hours, int format_option);

// DD-MM-YYYY of the UT date of a Julian Date.
std::string fix_date_text(double jd, CalendarRule rule);
// Seconds of the UT day of a Julian Date.
double fix_seconds_of_day(double jd, CalendarRule rule);

}  // namespace korvalis
