#pragma once
// The field-by-field reading of the settings text: fields end at a comma or a
// line end, leading blanks are skipped, a quoted text may hold commas (and a
// doubled quote stands for one quote), an unquoted text runs to the next comma
// or line end. Which line a field came from is never checked, so an old file
// with fewer fields shifts every later field.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

class SettingsFieldReader {
public:
    explicit SettingsFieldReader(std::string_view text) : text_(text) {}

    // The next field's text; nothing when the text is used up or a quoted
    // field has no closing quote.
    std::optional<std::string> next_text();
    // The next field as a number; nothing when it is missing or holds
    // anything but one number.
    std::optional<double> next_number();

    bool at_end() const { return position_ >= text_.size(); }

private:
    std::optional<std::string> next_field(bool& quoted);
    void skip_past_separator();

    std::string_view text_;
    std::size_t position_ = 0;
};

// A whole field as a number: optional sign, digits with one point, an
// exponent written with E or D; "NAN" and "INF" (any case, signed) read as
// themselves so that the range checks, not the reader, refuse them.
std::optional<double> settings_number(std::string_view field);

}  // namespace korvalis
