#pragma once
// The numeric value of typed text, read the way every prompt reads it: the
// number at the start of the text.
#include <string_view>

namespace korvalis {

// The number that begins the text (sign, digits, point, exponent with E or D
// only when digits follow it), after leading blanks; 0 when the text does not
// begin with one ("1000F" is 1000, "F100" is 0). Values too large for a
// double come back as infinity, never as a wrapped number.
double leading_number(std::string_view text);

}  // namespace korvalis
