#pragma once
// F5: the target selection menu and its table-star and typed-target screens.
#include <functional>
#include <string_view>

#include "stars/selection_context.h"
#include "stars/sky_position.h"

namespace korvalis {

enum class MenuOutcome { cancelled, chosen };

// The menu; RETURN cancels (the caller puts its display back), every other
// choice ends in the tracking display.
MenuOutcome target_selection_menu(SelectionContext& context);

// F1: a table star by name prefix or number; caution 12 leaves the Target.
// An entry that `other_entry` takes for the caller (true: a sight of the Sun
// names no star) selects nothing, quietly.
bool select_star_by_name_or_number(SelectionContext& context,
                                   const std::function<bool(std::string_view entry)>& other_entry = {});

// F2: the table star nearest to a pointed altitude and azimuth.
void find_nearest_table_star(SelectionContext& context);

// The equatorial position of date an observed altitude and azimuth point at,
// both asked again until in range (cautions 6 and 7).
SkyPoint enter_horizon_position(SelectionContext& context);

// An angle typed at a row after its prompt (yellow, entry bright white),
// nothing typed counting as 0, asked again until `valid` takes it.
double enter_angle_in_range(SelectionContext& context, int row, std::string_view prompt, int caution,
                            bool (*valid)(double));

// F6: right ascension, declination, proper motions and a name typed by hand.
void enter_manual_target(SelectionContext& context);

}  // namespace korvalis
