#pragma once
// The texts of the navigation screens that depend on the format option:
// elapsed times and the fix's date and time. Code page 437 bytes.
#include <string>
#include <string_view>

#include "timekeeping/calendar.h"

namespace korvalis {

// Days (when a day or more has passed) then the hours of the day in the
// form of the format option: "  2d 02:00:00" or "     01:30:00"; a time
// before the fix carries its minus sign: " -2d  2:00:00", "    -1:30:00".
std::string elapsed_time_text(double hours, int format_option);

// A distance in nautical miles and kilometres in at most `room` columns,
// from pictures such as "######.## nm" and "  ######.## km": both while they
// fit, else the miles alone (in the overflow form "%" and the number when
// they are too wide for the picture), else the miles in powers of ten.
std::string distance_text(double nm, std::string_view nm_picture, std::string_view km_picture, std::size_t room);

// DD-MM-YYYY of the UT date of a Julian Date.
std::string fix_date_text(double jd, CalendarRule rule);
// Seconds of the UT day of a Julian Date.
double fix_seconds_of_day(double jd, CalendarRule rule);

}  // namespace korvalis
