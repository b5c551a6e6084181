/*
 * Builds cp437 text from numbers, clock times, dates, angles and epochs, and keeps no state
 * between calls. format_picture is the general route: find_field locates the digit field in a
 * picture, rounded_digits produces the digits, and the result is padded or marked as too wide.
 * Clock times, dates and epochs are put together digit by digit instead. Angles and hours outside
 * the decimal-units form go through split_sexagesimal first, so that carries are settled before
 * any part is printed.
 */
#include "console/text_forms.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "console/cp437.h"
#include "timekeeping/seconds_of_day.h"

namespace korvalis {
namespace {


// Where the numeric field sits in a picture and what it asks for.
struct PictureField {
    // Stays npos when the picture holds no "#"; format_picture tests this before it uses the other
    // fields.
    std::size_t begin = std::string::npos;
    std::size_t end = std::string::npos;  // one past the last field character
    bool plus = false;
    bool point = false;
    bool commas = false;
    int integer_positions = 0;  // "+", "#" and "," left of the point
    int decimals = 0;
};

// Looks for the first "#", steps back over a point and a plus that belong to it, then scans
// forward until a character no longer fits the field. "+##.##" gives 3 integer positions and 2
// decimals, ".##" gives 0 and 2. A later group of "#" in the same picture stays literal text.
PictureField find_field(const std::string& picture) {
    PictureField field;
    std::size_t start = picture.find('#');
    if (start == std::string::npos) return field;
    if (start > 0 && picture[start - 1] == '.') --start;  // a field of decimals only
    if (start > 0 && picture[start - 1] == '+') {
        --start;
        field.plus = true;
    }
    // The plus is counted here and skipped, because the scan below would take it for the end of
    // the field.
    std::size_t i = start;
    if (field.plus) {
        ++field.integer_positions;
        ++i;
    }
    while (i < picture.size()) {
        const char c = picture[i];
        // One character of look-ahead tells a comma or point inside the field from punctuation
        // after it: in "##." the point is literal, since no "#" follows.
        const char next = i + 1 < picture.size() ? picture[i + 1] : '\0';
        if (c == '#') {
            if (field.point) ++field.decimals; else ++field.integer_positions;
        } else if (c == ',' && !field.point && (next == '#' || next == ',' || next == '.')) {
            field.commas = true;
            ++field.integer_positions;
        } else if (c == '.' && !field.point && next == '#') {
            field.point = true;
        } else {
            break;
        }
        ++i;
    }
    field.begin = start;
    field.end = i;
    return field;
}

// Integer and fraction digits of |value| rounded to `decimals` places, halves
// away from zero.
void rounded_digits(double value, int decimals, std::string& integer_digits, std::string& fraction_digits) {
    // The value is scaled to a whole number of last-place units, rounded once, then split by
    // division, so a carry out of the fraction reaches the integer part. 0.125 with 2 decimals
    // becomes 12.5, rounds to 13 and splits into "0" and "13".
    long double scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const long double scaled = std::round(std::fabs(static_cast<long double>(value)) * scale);
    char buffer[400];
    // Below this limit the scaled value fits an unsigned 64-bit integer; converting a larger one
    // could be undefined, so those go through snprintf.
    if (scaled < 1e18L) {
        const auto whole = static_cast<unsigned long long>(scaled);
        const auto divisor = static_cast<unsigned long long>(scale);
        // Digits by to_chars: the same as "%llu" and "%0*llu", without the
        // cost of a formatted print on every field of every pass.
        const auto integer_end = std::to_chars(buffer, buffer + sizeof buffer, whole / divisor).ptr;
        integer_digits.assign(buffer, integer_end);
        fraction_digits.clear();
        if (decimals > 0) {
            const auto fraction_end = std::to_chars(buffer, buffer + sizeof buffer, whole % divisor).ptr;
            const auto length = static_cast<std::size_t>(fraction_end - buffer);
            // The remainder loses its leading zeros and gets them back here: 3.05 with 2 decimals
            // scales to 305, whose remainder 5 must become "05".
            if (length < static_cast<std::size_t>(decimals))
                fraction_digits.assign(static_cast<std::size_t>(decimals) - length, '0');
            fraction_digits.append(buffer, fraction_end);
        }
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, scaled / scale);
        const std::string text = buffer;
        const std::size_t point = text.find('.');
        integer_digits = text.substr(0, point);
        fraction_digits = point == std::string::npos ? "" : text.substr(point + 1);
    }
}

// A comma goes in wherever a multiple of three digits is still to come, so "1234567" becomes
// "1,234,567". The input must be bare digits; a sign would be counted as one of them.
std::string grouped_in_threes(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string digit(int d) { return std::string(1, static_cast<char>('0' + d)); }

}  // namespace

std::string format_picture(std::string_view picture_utf8, double value) {
    const std::string picture = cp437(picture_utf8);
    const PictureField field = find_field(picture);
    // A picture without a field is only converted and returned; the value is ignored.
    if (field.begin == std::string::npos) return picture;
    // Infinity and NaN have no digits to round, so their name is put in the field's place behind
    // the overflow mark.
    if (!std::isfinite(value)) return picture.substr(0, field.begin) + "%" + cp437(std::to_string(value)) + picture.substr(field.end);

    std::string integer_digits, fraction_digits;
    rounded_digits(value, field.decimals, integer_digits, fraction_digits);
    // A field such as ".##" has no room for a leading zero. Without this, 0.5 would count as too
    // wide and print "%0.50" instead of ".50".
    if (integer_digits == "0" && field.integer_positions == 0) integer_digits.clear();
    if (field.commas) integer_digits = grouped_in_threes(integer_digits);

    std::string sign;
    // The sign comes from the value before rounding and takes up one integer position, as a
    // grouping comma does.
    if (value < 0) sign = "-";
    else if (field.plus) sign = "+";
    std::string integer_text = sign + integer_digits;
    const std::string fraction_text = field.point ? "." + fraction_digits : "";

    std::string body;
    // Width is checked on the integer part only, since the fraction always has its exact length.
    // In "##.#", 7.5 is padded to " 7.5", 100 gives "%100.0", and -12 gives "%-12.0" because the
    // minus needs a third position.
    if (static_cast<int>(integer_text.size()) > field.integer_positions) {
        body = "%" + integer_text + fraction_text;
    } else {
        body = std::string(static_cast<std::size_t>(field.integer_positions) - integer_text.size(), ' ') + integer_text +
               fraction_text;
    }
    return picture.substr(0, field.begin) + body + picture.substr(field.end);
}

namespace {

// The last two digits of n, appended without a temporary string: the
// clocks build many of these a pass.
void append_two_digits(std::string& text, int n) {
    // The remainder of a negative number is negative in C++, so 100 is added before the second
    // remainder: -5 becomes 95, and both digits stay within 0 to 9.
    n = ((n % 100) + 100) % 100;
    text.push_back(static_cast<char>('0' + n / 10));
    text.push_back(static_cast<char>('0' + n % 10));
}

}  // namespace

std::string two_digits(int n) {
    std::string text;
    append_two_digits(text, n);
    return text;
}

// The fill stands in for a zero tens digit, so 5 with a blank gives " 5". It is copied as it is:
// an empty fill makes the text one character shorter. 105 is first reduced to 5 and gets the fill
// too.
std::string two_digits_fill(int n, std::string_view fill) {
    n = ((n % 100) + 100) % 100;
    const int tens = n / 10;
    std::string text = tens != 0 ? std::string(1, static_cast<char>('0' + tens)) : std::string(fill);
    text.push_back(static_cast<char>('0' + n - 10 * tens));
    return text;
}

std::string time_of_day_text(double seconds, int decimals, int kind, std::string_view tens_of_hours_fill) {
    if (decimals < 0) decimals = 0;
    // Rounding is done before the split and the wrap, so a carry runs through every field and past
    // midnight: 86399.7 with no decimals becomes 86400.2, wraps to 0.2 and shows hour 0, not hour
    // 24.
    const double x = normalize_seconds(seconds + 0.5 * std::pow(10.0, -decimals));
    // From here on the whole seconds are divided up in integers, and only the trailing fraction f
    // is worked out from x.
    const auto w = static_cast<long>(std::floor(x));
    const long h10 = w / 36000;
    long r = w - 36000 * h10;
    const long h1 = r / 3600;
    r -= 3600 * h1;
    // Built a character at a time: the clocks ask for several of these a pass.
    std::string text;
    text.reserve(12 + static_cast<std::size_t>(decimals));
    auto put_digit = [&text](long d) { text.push_back(static_cast<char>('0' + d)); };
    if (h10 != 0) put_digit(h10);
    else text.append(tens_of_hours_fill);
    put_digit(h1);

    double f = 0;
    if (kind == -1) {
        // The decimal part is what remains of the hour: 45000 seconds with 2 decimals leaves
        // 1800.005, f is just above 0.5, and the text is "12.50".
        f = (x - 36000.0 * h10 - 3600.0 * h1) / 3600.0;
    } else {
        const long m10 = r / 600;
        r -= 600 * m10;
        const long m1 = r / 60;
        r -= 60 * m1;
        text.push_back(':');
        put_digit(m10);
        put_digit(m1);
        if (kind == 1) {
            const long s10 = r / 10;
            text.push_back(':');
            put_digit(s10);
            put_digit(r - 10 * s10);
            f = x - static_cast<double>(w);
        } else {
            // Here f is the part of a minute left after the whole minutes, with the seconds folded
            // in: 45045 seconds with 2 decimals gives "12:30.75".
            f = (x - 36000.0 * h10 - 3600.0 * h1 - (10.0 * m10 + m1) * 60.0) / 60.0;
        }
    }
    if (decimals >= 1) {
        text.push_back('.');
        for (int k = 0; k < decimals; ++k) {
            // Each turn moves one digit in front of the point and takes it off again. The digits
            // are cut, never rounded, because a carry could no longer reach the text already
            // written.
            f *= 10;
            const double d = std::floor(f);
            put_digit(static_cast<long>(d));
            f -= d;
        }
    }
    return text;
}

std::string date_text(int day, int month, int year) {
    std::string text;
    text.reserve(10);
    append_two_digits(text, day);
    text.push_back('-');
    append_two_digits(text, month);
    text.push_back('-');
    // The magnitude is taken before the split, because a negative half would be wrapped by
    // append_two_digits. Only the last four digits of a longer year are kept.
    const int magnitude = std::abs(year);
    append_two_digits(text, magnitude / 100);
    append_two_digits(text, magnitude % 100);
    return text;
}

// The sign is written separately and the magnitude split into two pairs, which keeps the leading
// zeros of early years.
std::string signed_year_text(int year) {
    const int magnitude = std::abs(year);
    std::string text = year < 0 ? "-" : "";
    append_two_digits(text, magnitude / 100);
    append_two_digits(text, magnitude % 100);
    return text;
}

std::string day_fraction_date_text(double jd, CalendarRule rule) {
    const CalendarDate date = calendar_from_julian_date(jd, rule);
    const double f = date.day_fraction;
    // The four decimals are cut in two pairs: 0.71875 gives 71, then 87 from the remaining
    // 0.00875, so the day ends in ".7187". The year is the tail of date.text, which must hold at
    // least four characters.
    const double a = std::floor(100 * f);
    const double b = std::floor((f - a / 100) * 10000);
    return two_digits(date.day) + "." + two_digits(static_cast<int>(a)) + two_digits(static_cast<int>(b)) + " " +
           std::string(month_entry(date.month).name.substr(0, 3)) + " " + date.text.substr(date.text.size() - 4);
}

Sexagesimal split_sexagesimal(double value) {
    // The allowance is 0.005 / 3600. Without it 9.999999 would split into 9, 59 and 59.99; with it
    // the value passes 10 and splits into 10, 0 and 0. The sign is lost here, so callers that show
    // one must keep it themselves.
    double a = std::fabs(value) + 1.38888888888889e-06;
    Sexagesimal split;
    const double whole = std::floor(a);
    a = (a - whole) * 60;
    const double minutes = std::floor(a);
    split.whole = static_cast<int>(whole);
    split.minutes = static_cast<int>(minutes);
    // 6000 is 60 seconds times 100 hundredths; the floor keeps the result at 59.99 or less.
    split.seconds = std::floor((a - minutes) * 6000) / 100;
    return split;
}

std::string seconds_text(double seconds) {
    const double whole = std::floor(seconds);
    // A hundredth such as 33.29 is held a hair below its decimal value; the
    // small allowance prints the hundredth the value stands for.
    double hundredths = std::floor((seconds - whole) * 100 + 1e-6);
    // With the allowance, 12.999999999 reaches 100 hundredths, which would print as "00" with no
    // carry into the seconds. The cap makes it "12.99".
    if (hundredths > 99) hundredths = 99;
    return two_digits_fill(static_cast<int>(whole), "0") + "." + two_digits_fill(static_cast<int>(hundredths), "0");
}

// The prefix shrinks as the whole degrees grow, so the degree sign stays in one column: -5.5 gives
// "  -5°30'00.00"" in the sexagesimal form. An option other than the two tested here gets decimal
// minutes.
std::string angle_text(double degrees, int format_option) {
    if (format_option == format_decimal_units) return format_picture("####.######°", degrees);
    const Sexagesimal split = split_sexagesimal(degrees);
    const bool negative = degrees < 0;
    std::string text;
    if (split.whole < 10) text = (negative ? "  -" : "   ") + format_picture("#°", split.whole);
    else if (split.whole < 100) text = (negative ? " -" : "  ") + format_picture("##°", split.whole);
    else text = (negative ? "-" : " ") + format_picture("###°", split.whole);

    if (format_option == format_sexagesimal) return text + two_digits_fill(split.minutes, "0") + "'" + seconds_text(split.seconds) + "\"";
    // The seconds were cut to at most 59.99, so minutes below 10 reach at most 9.9998 when rounded
    // to four decimals. They cannot round up to 10 and overflow the single "#" after the literal
    // "0".
    const double minutes = split.minutes + split.seconds / 60;
    return text + format_picture(minutes < 10 ? "0#.####'" : "##.####'", minutes);
}

// Works like angle_text but pads to two columns: 5.125 gives " 5:07.5000" in decimal minutes. Only
// the decimal-units form passes the signed value on to the picture.
std::string hours_text(double hours, int format_option) {
    if (format_option == format_decimal_units) return format_picture("##.######h", hours);
    const Sexagesimal split = split_sexagesimal(hours);
    if (format_option == format_sexagesimal)
        return two_digits_fill(split.whole, " ") + ":" + two_digits_fill(split.minutes, "0") + ":" + seconds_text(split.seconds);
    const double minutes = split.minutes + split.seconds / 60;
    return format_picture("##:", split.whole) + format_picture(minutes < 10 ? "0#.####" : "##.####", minutes);
}

std::string epoch_text(std::string_view label_utf8, double epoch_years) {
    std::string text = cp437(label_utf8);
    double r = epoch_years * 10;
    if (epoch_years < 0) {
        text += "-";
        r = -r;
    }
    // A product such as a year times ten can land just below a whole number of tenths; this
    // allowance keeps the floors below from dropping a tenth. 1991.5 becomes 19915 tenths and
    // splits into 19, 91 and 5.
    r += 1e-08;
    const double a = std::floor(r / 1000);
    const double b = std::floor((r - 1000 * a) / 10);
    const double c = std::floor(r - 1000 * a - 10 * b);
    return text + two_digits(static_cast<int>(a)) + two_digits(static_cast<int>(b)) + "." + digit(static_cast<int>(c));
}

}  // namespace korvalis
