#pragma once
// Readable names for the cases of a parameterised test. Without a name each
// case is known by its index, and CTest would show the raw bytes of its
// parameter; a name spelled from the case's own text says which case failed.
#include <string>
#include <string_view>

namespace korvalis::testing {

// A case's name from a text of it, as GoogleTest allows (letters, digits and
// "_"): words run together, each begun with a capital ("the fix's UT date"
// gives "TheFixsUTDate"); digit groups that a separator parted keep a "_"
// ("1:30.5" gives "1_30_5"); the signs that tell cases apart are spelled
// ("-5" Minus5, "+5" Plus5, ESC Esc, "[" Bracket, "~" Tilde); every other
// byte parts words.
inline std::string case_name(std::string_view text) {
    std::string name;
    bool word_start = true;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto spell = [&](const char* word) {
        name += word;
        word_start = true;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit_follows = i + 1 < text.size() && is_digit(text[i + 1]);
        if (is_letter(c) || is_digit(c)) {
            if (word_start && is_digit(c) && !name.empty() && is_digit(name.back())) name += '_';
            name += word_start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            word_start = false;
        } else if (c == '-' && digit_follows) {
            spell("Minus");
        } else if (c == '+') {
            spell("Plus");
        } else if (c == '\x1b') {
            spell("Esc");
        } else if (c == '[') {
            spell("Bracket");
        } else if (c == '~') {
            spell("Tilde");
        } else if (c != '\'') {
            word_start = true;
        }
    }
    return name;
}

}  // namespace korvalis::testing
