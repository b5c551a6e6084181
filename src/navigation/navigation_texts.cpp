/*
 * Turns hours and Julian Dates into the text and seconds the navigation screens print, leaving
 * clock formatting and calendar arithmetic to the timekeeping helpers.
 */
#include "navigation/navigation_texts.h"

#include <cmath>

#include "console/text_forms.h"
#include "timekeeping/calendar.h"

namespace korvalis {

std::string elapsed_time_text(double hours, int format_option) {
    std::string text;
    // Both branches give at least five characters, so the clock part lines up: 50 hours gives "
    // 2d ", and anything under a day, negative values included, gives five blanks.
    if (hours >= 24.0) {
        // A positive number is printed with the blank a sign would take.
        text = " " + std::to_string(static_cast<long long>(std::floor(hours / 24.0))) + "d ";
        if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    } else {
        text = "     ";
    }
    int decimals = 0;
    const char* unit = "";
    if (format_option == format_decimal_minutes) {
        decimals = 2;
        unit = " hrs:mins";
    } else if (format_option == format_decimal_units) {
        decimals = 4;
        unit = " hrs";
    }
    // The days are not subtracted here: 50 hours is passed on as 180000 seconds.
    return text + time_of_day_text(hours * 3600.0, decimals, format_option, " ") + unit;
}

std::string fix_date_text(double jd, CalendarRule rule) { return calendar_from_julian_date(jd, rule).text; }

double fix_seconds_of_day(double jd, CalendarRule rule) {
    return calendar_from_julian_date(jd, rule).day_fraction * 86400.0;
}

}  // namespace korvalis
