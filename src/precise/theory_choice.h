#pragma once
// Which theory of places the program runs on: the classic one (mean
// elements, short series) or the precise one (VSOP87 and ERFA).
#include <optional>
#include <string_view>

namespace korvalis {

enum class Theory { classic, precise };

// "CLASSIC" or "PRECISE", as the options screen and the settings file write it.
std::string_view theory_name(Theory theory);
// "classic" or "precise", for the one-shot output.
std::string_view theory_key(Theory theory);
// Either form, any case.
std::optional<Theory> theory_of_name(std::string_view text);

}  // namespace korvalis
