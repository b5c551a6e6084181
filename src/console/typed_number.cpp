/*
 * Reads the number at the start of typed text by copying just the accepted characters into a clean
 * string and giving that to strtod. The scan, not strtod, decides the syntax, so forms strtod
 * knows, such as "inf" or "0x10", are not taken.
 */
#include "console/typed_number.h"

#include <cstdlib>
#include <string>

namespace korvalis {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double leading_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) { number += text[i++]; ++digits; }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && is_digit(text[i])) { number += text[i++]; ++digits; }
    }
    // A lone sign or point holds no digit and counts as no number.
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // strtod does not know D as an exponent letter, so "1.5D3" is passed on as "1.5e3".
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        std::size_t exponent_digits = 0;
        while (j < text.size() && is_digit(text[j])) { exponent += text[j++]; ++exponent_digits; }
        if (exponent_digits > 0) number += exponent;
    }
    // strtod saturates to +-HUGE_VAL on overflow, which the range checks refuse.
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace korvalis
