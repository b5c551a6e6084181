/*
 * Turns ephemeris steps into the fixed-width lines of a printed table. Heading lines are written
 * whole; a row goes through EphemerisRowWriter, which rounds the UTC, reuses the previous row's
 * date text where it can and gathers plain numbers in a string. Right ascension and declination go
 * straight to the channel between two writes of that string.
 */
#include "stars/ephemeris_lines.h"

#include <cmath>

#include "astro/epoch_label.h"
#include "console/text_forms.h"
#include "timekeeping/calendar_tables.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;

// The picture "#...#.##" of `integer_positions` and `decimals` with `value`,
// as format_picture prints it, for the finite values a table holds.
void append_fixed(std::string& text, double value, int integer_positions, int decimals) {
    long double scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const long double scaled = std::round(std::fabs(static_cast<long double>(value)) * scale);
    // Casting NaN, an infinity or a number too big for the integer type is undefined, so those
    // leave here first.
    if (!std::isfinite(value) || scaled >= 1e18L) {
        std::string picture(static_cast<std::size_t>(integer_positions), '#');
        picture += "." + std::string(static_cast<std::size_t>(decimals), '#');
        text += format_picture(picture, value);
        return;
    }
    const auto whole = static_cast<unsigned long long>(scaled);
    const auto divisor = static_cast<unsigned long long>(scale);
    char digits[48];
    int n = 0;
    // Digits are gathered last first and read back from the end. Zeros of the fraction are kept:
    // 1.05 with 2 decimals is 105, whose remainder 5 gives '5', then '0'.
    unsigned long long fraction = whole % divisor;
    for (int k = 0; k < decimals; ++k, fraction /= 10) digits[n++] = static_cast<char>('0' + fraction % 10);
    digits[n++] = '.';
    unsigned long long integer = whole / divisor;
    do {
        digits[n++] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    } while (integer != 0);
    if (value < 0) digits[n++] = '-';
    // The sign takes an integer position, so -26.74 just fills 3. A longer number is printed whole
    // behind a '%' and pushes the line right.
    const int integer_length = n - decimals - 1;
    if (integer_length > integer_positions) text += '%';
    else text.append(static_cast<std::size_t>(integer_positions - integer_length), ' ');
    while (n > 0) text += digits[--n];
}

// hh:mm:ss of whole seconds of a day.
void append_clock_time(std::string& text, double whole_seconds) {
    // Needs 0 to 86399, as each part gets two digits: 45296 gives 12:34:56.
    const auto s = static_cast<long>(whole_seconds);
    const long parts[] = {s / 3600, s / 60 % 60, s % 60};
    for (int k = 0; k < 3; ++k) {
        if (k > 0) text += ':';
        text += static_cast<char>('0' + parts[k] / 10);
        text += static_cast<char>('0' + parts[k] % 10);
    }
}

}  // namespace

UtcDateTime utc_date_time_of(double ut_jd, double utc_seconds) {
    // Julian Dates turn over at noon, so 0h of a date ends in .5: 2451545.0 falls on the date
    // 2451544.5.
    const double ut_date_jd = std::floor(ut_jd - 0.5) + 0.5;
    const double ut_seconds = (ut_jd - ut_date_jd) * seconds_per_day;
    // UTC minus UT, brought into half a day either way.
    double lead = std::fmod(utc_seconds - ut_seconds, seconds_per_day);
    if (lead >= seconds_per_day / 2) lead -= seconds_per_day;
    if (lead < -seconds_per_day / 2) lead += seconds_per_day;
    // Rounding comes before the carry. UT at 86399.5 s and UTC at 0.3 s give a lead of 0.8; the
    // sum rounds to 86400, second 0 of the next date.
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

UtcDateTime utc_date_time_of(const EphemerisRow& row) {
    if (row.utc_date_jd == 0) return utc_date_time_of(row.jd, row.utc_seconds);
    UtcDateTime utc{row.utc_date_jd, std::round(row.utc_seconds)};
    if (utc.seconds >= seconds_per_day) {
        utc.seconds -= seconds_per_day;
        utc.date_jd += 1;
    }
    return utc;
}

std::string ephemeris_date_text(double jd, CalendarRule rule) {
    const CalendarDate date = calendar_from_julian_date(jd, rule);
    // The year is the tail of the calendar's text, which must hold four characters or substr
    // throws.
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
    EphemerisRowWriter().write(out, row, format_option, rule);
}

void EphemerisRowWriter::write(OutputChannel& out, const EphemerisRow& row, int format_option, CalendarRule rule) {
    const UtcDateTime utc = utc_date_time_of(row);
    // The rule is part of the key because one Julian Date has different names in different
    // calendars; empty text marks a writer with no date yet.
    if (date_text_.empty() || utc.date_jd != date_jd_ || rule != date_rule_) {
        date_text_ = ephemeris_date_text(utc.date_jd, rule);
        date_jd_ = utc.date_jd;
        date_rule_ = rule;
    }
    line_ = date_text_;
    line_ += "  ";
    append_clock_time(line_, utc.seconds);
    line_ += "   ";
    append_fixed(line_, row.jd, 7, 6);
    line_ += "  ";
    if (format_option != format_sexagesimal) line_ += ' ';
    // This must go out before print_hours writes to the channel itself, or the columns would
    // change places.
    out.write(line_);
    print_hours(out, row.ra_hours, format_option);
    out.write(format_option == format_decimal_units ? "   " : format_option == format_decimal_minutes ? "  " : " ");
    print_angle(out, row.dec_degrees, format_option);
    line_.clear();
    append_fixed(line_, row.magnitude, 3, 2);
    out.write(line_);
    out.end_line();
}

std::string with_crlf_line_ends(std::string_view text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        // Adds a CR without looking back, so the text must have bare LF ends; CR LF would gain a
        // second CR.
        if (c == '\n') converted.push_back('\r');
        converted.push_back(c);
    }
    return converted;
}

}  // namespace korvalis
