/*
 * Tidies typed text for parsing and steps through its separated fields, with next giving the
 * position to continue from.
 */
#include "timekeeping/entry_text.h"

namespace korvalis {

std::string entry_text_of(std::string_view typed) {
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = typed.find_last_not_of(" \t");
    std::string text(typed.substr(first, last - first + 1));
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string_view field_after(std::string_view text, std::string_view separators, std::size_t from,
                             std::size_t& next) {
    const auto at = from >= text.size() ? std::string_view::npos : text.find_first_of(separators, from);
    if (at == std::string_view::npos) {
        next = std::string_view::npos;
        return {};
    }
    // A separator at the very end also gives an empty field, but next is then text.size(), not
    // npos; that tells it from a missing one.
    next = at + 1;
    return text.substr(at + 1);
}

}  // namespace korvalis
