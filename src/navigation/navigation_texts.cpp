/*
 * Turns elapsed hours, distances and Julian Dates into values for the screen and keeps no state
 * between calls. elapsed_time_text formats the magnitude first and writes the sign into its
 * padding afterwards. The date and the seconds of day come from the same calendar conversion, so
 * under one rule they belong to the same day.
 */
#include "navigation/navigation_texts.h"

#include <cmath>
#include <cstdio>

#include "console/text_forms.h"
#include "navigation/navigation_state.h"
#include "timekeeping/calendar.h"

namespace korvalis {

namespace {

std::string unsigned_elapsed_time_text(double hours, int format_option) {
    std::string text;
    if (hours >= 24.0) {
        // A positive number is printed with the blank a sign would take.
        text = " " + std::to_string(static_cast<long long>(std::floor(hours / 24.0))) + "d ";
        // Pads the day part to the five columns of the blank form: 50 hours give " 2d ", widened
        // to "  2d "; from 100 days on it grows wider.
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
    return text + time_of_day_text(hours * 3600.0, decimals, format_option, " ") + unit;
}

}  // namespace

std::string elapsed_time_text(double hours, int format_option) {
    if (!(hours < 0)) return unsigned_elapsed_time_text(hours, format_option);
    // The sign takes the blank before the first figure (a day count, or the
    // hours), which every form leaves.
    std::string text = unsigned_elapsed_time_text(-hours, format_option);
    // For -50 hours the first figure is at index 2, so index 1 takes the sign: " -2d ". Without a
    // leading blank the sign is prefixed, so no figure is overwritten.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == 0 || first == std::string::npos) return "-" + text;
    text[first - 1] = '-';
    return text;
}

std::string distance_text(double nm, std::string_view nm_picture, std::string_view km_picture, std::size_t room) {
    const std::string miles = format_picture(nm_picture, nm);
    const std::string both = miles + format_picture(km_picture, nm * kilometres_per_nautical_mile);
    if (both.size() <= room) return both;
    if (miles.size() <= room) return miles;
    char text[32];
    // The doubled percent sign prints the one that marks overflow: 1234567 becomes "%1.235E+06
    // nm".
    std::snprintf(text, sizeof text, "%%%.3E nm", nm);
    return std::string(text).substr(0, room);
}

std::string fix_date_text(double jd, CalendarRule rule) { return calendar_from_julian_date(jd, rule).text; }

double fix_seconds_of_day(double jd, CalendarRule rule) {
    return calendar_from_julian_date(jd, rule).day_fraction * 86400.0;
}

}  // namespace korvalis
