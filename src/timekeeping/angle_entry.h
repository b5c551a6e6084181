#pragma once
// A typed angle (or right ascension): "DDD.DDDD", "DD,MM.MMM" or
// "DDD,MM,SS.SS"; a minus anywhere makes the whole angle negative.
#include <string_view>

#include "console/console.h"

namespace korvalis {

enum AngleEntryResult : int { angle_kept = -1, angle_nothing = 0, angle_entered = 1 };

struct AngleEntry {
    int result = angle_nothing;  // -1 "*" (keep the current value), 0 nothing typed, 1 a value
    double value = 0;
    bool operator==(const AngleEntry&) const = default;
};

// Blanks around the text are dropped; text that is not a number reads as 0.
// Callers check the range themselves (their cautions differ).
AngleEntry parse_angle_entry(std::string_view text);

// Reads a line at the cursor (clearing 15 columns of the old value on the
// first key) and parses it.
AngleEntry enter_angle(Console& console);

}  // namespace korvalis
