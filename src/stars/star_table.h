#pragma once
// Loading the navigational star table, making a table star the Target and
// finding a table star by what the user typed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stars/target.h"

namespace korvalis {

// Code page 437 character 4, the diamond between the parts of a target name.
inline constexpr char name_separator_glyph = '\x04';

// Fills every row from the built-in J2000.0 values, in row order.
void load_star_table(StarTable& table);

// "49 <diamond> <alpha> Lyrae <diamond> Vega": number, designation, name.
std::string table_star_target_name(std::int32_t number, const NavigationalStar& star);

// Makes table star n (0-57) the Target, copying every field at once; a number
// outside the table leaves the Target as it was and answers false.
bool make_table_star_target(TargetState& state, std::int32_t number);

// The table star an entry at the star prompt names, or nothing (caution 12).
// An entry that begins with a digit is a number, rounded halves to even; any
// other entry (the empty one too) is a name prefix, matched without regard to
// case against the common names in row order, so the empty entry is Polaris
// and "DENEB" is Denebola while "DENEB " is Deneb.
std::optional<std::int32_t> find_table_star_by_name_or_number(const StarTable& table, std::string_view entry);

// The keys that step through the table on the tracking display.
enum class TableStep { next, previous, ten_up, ten_down };

// The star a stepping key leads to from star n: Up and Down wrap round the
// table, PgUp above 57 gives 0 and PgDn below 0 gives 50.
std::int32_t step_table_star(std::int32_t number, TableStep step);

}  // namespace korvalis
