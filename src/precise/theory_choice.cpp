/*
 * Converts the choice of theory to its two spellings and back.
 */
#include "precise/theory_choice.h"

#include <cctype>
#include <string>

namespace korvalis {

std::string_view theory_name(Theory theory) { return theory == Theory::precise ? "PRECISE" : "CLASSIC"; }

std::string_view theory_key(Theory theory) { return theory == Theory::precise ? "precise" : "classic"; }

// The whole text must match, blanks included; anything else gives nullopt. The cast keeps toupper
// defined for negative chars.
std::optional<Theory> theory_of_name(std::string_view text) {
    std::string upper;
    for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "PRECISE") return Theory::precise;
    if (upper == "CLASSIC") return Theory::classic;
    return std::nullopt;
}

}  // namespace korvalis
