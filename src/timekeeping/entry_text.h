#pragma once
// Small text helpers the time, date and angle parsers share.
#include <string>
#include <string_view>

namespace korvalis {

// Blanks dropped at both ends, ASCII letters upper-cased.
std::string entry_text_of(std::string_view typed);

// The text after the first of `separators` at or after `from`; empty when
// there is none. `next` is set to where that field starts (npos when none).
std::string_view field_after(std::string_view text, std::string_view separators, std::size_t from,
                             std::size_t& next);

}  // namespace korvalis
