/*
 * Fills the star table, finds or steps to a row, and copies a row into the Target. The lookup and
 * stepping functions only return a number; the Target changes when that number is passed to
 * make_table_star_target.
 */
#include "stars/star_table.h"

#include "stars/entry_numbers.h"

namespace korvalis {

void load_star_table(StarTable& table) { table = built_in_star_table(); }

std::string table_star_target_name(std::int32_t number, const NavigationalStar& star) {
    const std::string separator = std::string(" ") + name_separator_glyph + " ";
    return std::to_string(number) + separator + std::string(star.designation) + separator +
           std::string(star.common_name);
}

bool make_table_star_target(TargetState& state, std::int32_t number) {
    // Checked before the cast and the indexing, so a negative number never becomes a huge index.
    if (!is_table_star(number)) return false;
    const NavigationalStar& star = state.star_table[static_cast<std::size_t>(number)];
    state.target = Target{number,     table_star_target_name(number, star), star.ra_hours, star.dec_degrees,
                          star.magnitude, star.pm_ra,                        star.pm_dec};
    return true;
}

std::optional<std::int32_t> find_table_star_by_name_or_number(const StarTable& table, std::string_view entry) {
    const std::string wanted = upper_case(entry);
    const bool is_number = !wanted.empty() && wanted[0] >= '0' && wanted[0] <= '9';
    if (is_number) return rounded_in_range(leading_number(wanted), first_table_star, last_table_star);
    for (std::size_t row = 0; row < table.size(); ++row) {
        const std::string_view name = table[row].common_name;
        // substr stops at the end of a short name, so an entry longer than the name simply fails
        // to match.
        if (upper_case(name.substr(0, wanted.size())) == wanted) return static_cast<std::int32_t>(row);
    }
    return std::nullopt;
}

std::int32_t step_table_star(std::int32_t number, TableStep step) {
    switch (step) {
    case TableStep::next: return number >= last_table_star ? first_table_star : number + 1;
    case TableStep::previous: return number <= first_table_star ? last_table_star : number - 1;
    // The last full step is from 47 to 57; from 48 the sum is 58 and the result is star 0.
    case TableStep::ten_up: return number + 10 > last_table_star ? first_table_star : number + 10;
    // From 10 the step reaches 0; from 9 it would be -1, so it goes to 50.
    case TableStep::ten_down: return number - 10 < first_table_star ? 50 : number - 10;
    }
    return number;
}

}  // namespace korvalis
