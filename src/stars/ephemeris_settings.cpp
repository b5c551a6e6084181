/*
 * Turns typed answers about an ephemeris table into the values it runs with. The dialog's equinox
 * and interval readers replace an unusable answer by a default, while the option reader and the
 * line count return nothing, leaving the caller to ask again or refuse. Both interval readers
 * share one unit scaling, which looks for capital letters only, so the text is upper-cased first.
 */
#include "stars/ephemeris_settings.h"

#include <charconv>
#include <cmath>

#include "console/typed_number.h"

namespace korvalis {

std::string upper_case_entry(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

int ephemeris_equinox_from_entry(std::string_view text) {
    const double value = text.empty() ? 1.0 : std::round(leading_number(text));
    // The range test is negated so that a NaN also gives 2. An entry of 2.4 rounds to 2 and is
    // kept, 2.5 rounds to 3 and falls back to 2.
    if (!(value >= 0.0 && value <= 2.0)) return 2;
    return static_cast<int>(value);
}

namespace {

// The number of days, years, hours or minutes as the letters of the text say.
double scaled_interval_days(std::string_view upper, double days) {
    // These are separate tests, not alternatives: a text with both Y and H is multiplied by 365
    // and then divided by 24.
    if (upper.find('Y') != std::string::npos) days *= 365.0;
    if (upper.find('H') != std::string::npos) days /= 24.0;
    if (upper.find('M') != std::string::npos) days /= 1440.0;
    return days;
}

}  // namespace

double ephemeris_interval_from_entry(std::string_view text) {
    const std::string upper = upper_case_entry(text.empty() ? std::string_view("1") : text);
    double days = leading_number(upper);
    // Replaced before the unit is applied, so "-3H" becomes one hour, not one day.
    if (days < 0.0) days = 1.0;
    days = scaled_interval_days(upper, days);
    // The limit applies to the scaled step: "1000Y" is 365000 days and passes, "1001Y" is 365365
    // and becomes one day.
    return days <= ephemeris_longest_interval_days ? days : 1.0;
}

std::optional<double> ephemeris_interval_of_option(std::string_view text) {
    const std::string upper = upper_case_entry(text);
    std::size_t n = 0;
    while (n < upper.size() && upper[n] >= '0' && upper[n] <= '9') ++n;
    if (n < upper.size() && upper[n] == '.')
        for (++n; n < upper.size() && upper[n] >= '0' && upper[n] <= '9';) ++n;
    const std::string_view unit = std::string_view(upper).substr(n);
    // What follows the number must be empty or a single unit letter. ".5H" leaves "H" and gives
    // 0.5 / 24 day; "2 H" leaves a space and a letter, and is refused.
    if (n == 0 || upper == "." || unit.size() > 1 || (unit.size() == 1 && std::string_view("DYHM").find(unit) == std::string_view::npos))
        return std::nullopt;
    const double days = scaled_interval_days(unit, leading_number(upper));
    if (!(days > 0.0 && days <= ephemeris_longest_interval_days)) return std::nullopt;
    return days;
}

std::optional<int> ephemeris_count_from_entry(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return ephemeris_default_count;
    const auto last = text.find_last_not_of(' ');
    const std::string_view digits = text.substr(first, last - first + 1);
    // from_chars accepts a minus sign but not a plus, so a plus is dropped here. The text holds at
    // least one non-blank character, which makes front() valid.
    const std::string_view unsigned_part = digits.front() == '+' ? digits.substr(1) : digits;
    long value = 0;
    const auto [end, error] = std::from_chars(unsigned_part.data(), unsigned_part.data() + unsigned_part.size(), value);
    if (error != std::errc{} || end != unsigned_part.data() + unsigned_part.size()) return std::nullopt;
    if (value > ephemeris_largest_count) return std::nullopt;
    return value <= 0 ? ephemeris_default_count : static_cast<int>(value);
}

EphemerisDevice ephemeris_device_from_key(int key) {
    if (key == 'P' || key == 'p') return EphemerisDevice::printer;
    if (key == 'F' || key == 'f') return EphemerisDevice::file;
    return EphemerisDevice::screen;
}

bool is_csv_file_name(std::string_view path) {
    return path.size() > 4 && upper_case_entry(path.substr(path.size() - 4)) == ".CSV";
}

std::string ephemeris_default_file(std::string_view program_path) {
    if (program_path.empty()) return "KORVALIS.EPH";
    std::string path(program_path);
    if (path.back() != '/') path += '/';
    return path + "KORVALIS.EPH";
}

}  // namespace korvalis
