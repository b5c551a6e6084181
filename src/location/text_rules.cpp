/*
 * Trims, splits and upper-cases short ASCII text and reads decimal numbers from it. A number is
 * first measured by hand and only then converted, so what counts as a number is decided here and
 * not by the library.
 */
#include "location/text_rules.h"

#include <charconv>
#include <cmath>

namespace korvalis {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the unsigned decimal number at the start of `text` (0 if none).
std::size_t unsigned_number_length(std::string_view text) {
    std::size_t i = 0, digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    // The digits on both sides of the point are counted together, so "5." and ".5" are numbers but
    // "." alone is not.
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // An exponent is taken only when it has a digit: "12E+5" gives length 5, but "12E" gives 2
        // and leaves the E unread.
        if (j < text.size() && is_digit(text[j])) {
            while (j < text.size() && is_digit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Reads a sign and an unsigned number from the start; `length` is how much was used.
bool read_number(std::string_view text, double& value, std::size_t& length) {
    std::size_t i = 0;
    bool negative = false;
    // The sign is read here because std::from_chars accepts a minus but no plus.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t n = unsigned_number_length(text.substr(i));
    if (n == 0) return false;
    double magnitude = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + i + n, magnitude);
    // A number too large for a double, such as "1E999", fails here, and the caller's variables
    // keep their values.
    if (result.ec != std::errc{} || !std::isfinite(magnitude)) return false;
    value = negative ? -magnitude : magnitude;
    length = i + n;
    return true;
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string ascii_upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The fields are views into `text`, so its characters must outlive them. Empty fields are kept:
// "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> split_fields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t at = text.find(separator);
        fields.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return fields;
        text.remove_prefix(at + 1);
    }
}

bool parse_decimal_field(std::string_view text, double& value) {
    text = trim_blanks(text);
    std::size_t length = 0;
    double parsed = 0;
    // The number must use up the whole field: "12 3" stops at length 2 of 4 and is refused.
    if (!read_number(text, parsed, length) || length != text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace korvalis
