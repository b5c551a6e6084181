#pragma once
// Small text rules the location entries share: blanks are only ever ASCII
// spaces and tabs, and upper case is ASCII only (names are cp437 bytes).
#include <string>
#include <string_view>
#include <vector>

#include "console/typed_number.h"

namespace korvalis {

std::string_view trim_blanks(std::string_view text);
std::string ascii_upper(std::string_view text);

// The fields of a line between separators; one field for a line without any.
std::vector<std::string_view> split_fields(std::string_view text, char separator);


// A whole field that must be one decimal number (blanks around it allowed,
// exponent allowed); false for anything else, including inf and nan.
bool parse_decimal_field(std::string_view text, double& value);

}  // namespace korvalis
