/*
 * Cuts the settings text into fields with one cursor, position_, that moves forward through text_
 * and is not set back. next_text and next_number both go through next_field, which skips leading
 * blanks, takes a quoted or an unquoted field and then steps past its separator, so that the next
 * call starts on the following field. Callers must therefore ask for fields in file order.
 * settings_number judges a whole field by itself and needs no reader.
 */
#include "core/settings_fields.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "console/typed_number.h"

namespace korvalis {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// `upper` must already be in capitals, since only `text` is folded. The cast to unsigned char
// keeps toupper defined for bytes above 0x7f.
bool equals_ignoring_case(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i]) return false;
    return true;
}

// The plain-decimal form the writer uses, checked character by character, so
// that "12abc" or "1.2.3" is refused rather than read as its leading part.
bool is_decimal_number(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    // "+" and "." stop here for want of a digit, while ".5" and "5." pass.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < text.size() && is_digit(text[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return false;
    }
    // For "-12.5D+03" the index has reached 9, the full length; for "1.2.3" it stopped at 3 of 5.
    return i == text.size();
}

}  // namespace

std::optional<double> settings_number(std::string_view field) {
    std::string_view text = trimmed(field);
    if (is_decimal_number(text)) return leading_number(text);
    double sign = 1.0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') sign = -1.0;
        text.remove_prefix(1);
    }
    // The sign is dropped for NaN but kept for infinity, so "-INF" gives minus infinity.
    if (equals_ignoring_case(text, "NAN")) return std::numeric_limits<double>::quiet_NaN();
    if (equals_ignoring_case(text, "INF")) return sign * std::numeric_limits<double>::infinity();
    return std::nullopt;
}

void SettingsFieldReader::skip_past_separator() {
    while (position_ < text_.size() && text_[position_] != ',' && !is_line_end(text_[position_])) ++position_;
    if (position_ >= text_.size()) return;
    // Makes CR LF count as one separator; otherwise the LF would give an extra empty field and
    // shift the later ones.
    if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') ++position_;
    ++position_;
}

std::optional<std::string> SettingsFieldReader::next_field(bool& quoted) {
    // A separator that closes the text has no field after it: "1," gives one field and then
    // nothing.
    if (at_end()) return std::nullopt;
    while (position_ < text_.size() && is_blank(text_[position_])) ++position_;
    quoted = position_ < text_.size() && text_[position_] == '"';
    std::string field;
    if (quoted) {
        ++position_;
        for (;;) {
            // The text ran out inside the quotes, which may span line ends; the cursor is at the
            // end, so later calls return nothing too.
            if (position_ >= text_.size()) return std::nullopt;
            const char c = text_[position_++];
            if (c != '"') {
                field += c;
            } else if (position_ < text_.size() && text_[position_] == '"') {
                field += '"';
                ++position_;
            } else {
                break;
            }
        }
        // Anything between the closing quote and the separator is not part of the text.
        skip_past_separator();
        return field;
    }
    const std::size_t start = position_;
    while (position_ < text_.size() && text_[position_] != ',' && !is_line_end(text_[position_])) ++position_;
    field = std::string(trimmed(text_.substr(start, position_ - start)));
    skip_past_separator();
    return field;
}

std::optional<std::string> SettingsFieldReader::next_text() {
    bool quoted = false;
    return next_field(quoted);
}

std::optional<double> SettingsFieldReader::next_number() {
    bool quoted = false;
    const auto field = next_field(quoted);
    // A quoted "12" is refused as a number, yet the cursor has already moved past it.
    if (!field || quoted) return std::nullopt;
    return settings_number(*field);
}

}  // namespace korvalis
