#include "stars/ephemeris_lines.h"

#include "astro/epoch_label.h"
#include "console/text_forms.h"
#include "timekeeping/calendar_tables.h"

namespace korvalis {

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
    out.write(ephemeris_date_text(row.jd, rule));
    out.write("  ");
    out.write(time_of_day_text(row.utc_seconds, 0, 1, "0"));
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
