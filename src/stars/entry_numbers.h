#pragma once
// The numeric value of a typed entry, read the way the prompts of the star
// and catalog selection read it: the number at the start of the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/typed_number.h"

namespace korvalis {


// x rounded to the nearest integer, halves to the even neighbour.
double round_half_even(double x);

// round_half_even(x) as an integer when it lies in [lowest, highest].
std::optional<std::int32_t> rounded_in_range(double x, std::int32_t lowest, std::int32_t highest);

// ASCII letters to upper case; other bytes (code page 437 glyphs) unchanged.
std::string upper_case(std::string_view text);

}  // namespace korvalis
