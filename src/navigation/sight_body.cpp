/*
 * Matches typed names to bodies and bodies to display names through one table, so a name is
 * accepted exactly as it is shown.
 */
#include "navigation/sight_body.h"

#include <array>
#include <string>

#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

struct NamedBody {
    SightBody body;
    std::string_view name;
};

constexpr std::array<NamedBody, 6> named_bodies{{
    {SightBody::sun, "SUN"},
    {SightBody::moon, "MOON"},
    {SightBody::venus, "VENUS"},
    {SightBody::mars, "MARS"},
    {SightBody::jupiter, "JUPITER"},
    {SightBody::saturn, "SATURN"},
}};

// Only blanks at the ends are removed. An entry that is empty or all blanks gives an empty string,
// which matches no table name.
std::string trimmed_upper(std::string_view entry) {
    const auto first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return upper_case(entry.substr(first, entry.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::optional<SightBody> sight_body_named(std::string_view entry) {
    const std::string wanted = trimmed_upper(entry);
    for (const NamedBody& named : named_bodies)
        if (wanted == named.name) return named.body;
    return std::nullopt;
}

std::string_view sight_body_name(SightBody body) {
    for (const NamedBody& named : named_bodies)
        if (named.body == body) return named.name;
    // SightBody::star has no row in the table and ends here.
    return "";
}

}  // namespace korvalis
