/*
 * Small helpers for typed entries: rounding with halves to even, a range-checked conversion to
 * integer, and upper case that does not depend on the locale.
 */
#include "stars/entry_numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace korvalis {


double round_half_even(double x) {
    // An infinity would give NaN in the subtraction below.
    if (!std::isfinite(x)) return x;
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    // 2.5 has the even floor 2 and stays there; -2.5 has the odd floor -3 and goes up to -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int32_t> rounded_in_range(double x, std::int32_t lowest, std::int32_t highest) {
    const double r = round_half_even(x);
    // NaN fails both comparisons and is refused with the out-of-range values.
    if (!(r >= lowest && r <= highest)) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

}  // namespace korvalis
