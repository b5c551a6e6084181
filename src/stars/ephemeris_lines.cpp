#include "stars/ephemeris_lines.h"

#include <cmath>

#include "astro/epoch_label.h"
#include "console/text_forms.h"
#include "timekeeping/calendar_tables.h"

namespace korvalis {

namespace {
constexpr double seconds_per_day = 86400.0;
}  // namespace

UtcDateTime utc_date_time_of(double ut_jd, double utc_seconds) {
    const double ut_date_jd = std::floor(ut_jd - 0.5) + 0.5;
    const double ut_seconds = (ut_jd - ut_date_jd) * seconds_per_day;
    // UTC minus UT, brought into half a day either way.
    double lead = std::fmod(utc_seconds - ut_seconds, seconds_per_day);
    if (lead >= seconds_per_day / 2) lead -= seconds_per_day;
    if (lead < -seconds_per_day / 2) lead += seconds_per_day;
    UtcDateTime utc{ut_date_jd, std::round(ut_seconds + lead)};
    if (utc.seconds >= seconds_per_day) {
        utc.seconds -= seconds_per_day;
        utc.date_jd += 1;
    } else if (utc.seconds < 0) {
        utc.seconds += seconds_per_day;
        utc.date_jd -= 1;
    }
    return utc;
}

std::string ephemeris_date_text(double jd, CalendarRule rule) {
    const CalendarDate date = calendar_from_julian_date(jd, rule);
    return two_digits(date.day) + " " + std::string(month_entry(date.month).name.substr(0, 3)) + " " +
           date.text.substr(date.text.size() - 4);
}

void write_ephemeris_title(OutputChannel& out, const EphemerisHeader& header) {
    out.write(std::string(12, ' '));
    out.write("KORVALIS EPHEMERIS FOR: ");
    out.write(header.target_name);
    out.end_line();
    if (header.blank_after_title) {
        out.write(" ");
        out.end_line();
    }
}

void write_ephemeris_epoch_line(OutputChannel& out, const EphemerisHeader& header) {
    out.write(std::string(41, ' '));
    if (header.equinox_choice == ephemeris_standard_epoch) {
        out.write("Standard Epoch  [");
        out.write(epoch_label_text(header.table_epoch_jd, header.table_epoch_prefix));
    } else {
        out.write("Equinox of Date [");
        out.write(epoch_label_text(header.instant_jd, "J"));
    }
    out.write("]");
    out.end_line();
}

void write_ephemeris_column_line(OutputChannel& out) {
    out.write("   UTC Date  UTC Time      Julian Date   Rt. Ascen.    Declination   Mag");
    out.end_line();
}

void write_ephemeris_row(OutputChannel& out, const EphemerisRow& row, int format_option, CalendarRule rule) {
    const UtcDateTime utc = utc_date_time_of(row.jd, row.utc_seconds);
    out.write(ephemeris_date_text(utc.date_jd, rule));
    out.write("  ");
    out.write(time_of_day_text(utc.seconds, 0, 1, "0"));
    out.write(format_picture("   #######.######  ", row.jd));
    if (format_option != format_sexagesimal) out.write(" ");
    print_hours(out, row.ra_hours, format_option);
    out.write(format_option == format_decimal_units ? "   " : format_option == format_decimal_minutes ? "  " : " ");
    print_angle(out, row.dec_degrees, format_option);
    out.write(format_picture("###.##", row.magnitude));
    out.end_line();
}

std::string with_crlf_line_ends(std::string_view text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        if (c == '\n') converted.push_back('\r');
        converted.push_back(c);
    }
    return converted;
}

}  // namespace korvalis
