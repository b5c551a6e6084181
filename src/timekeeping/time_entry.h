#pragma once
// A typed time of day: "HH:MM:SS[.SS]", "HH:MM[.MMMM]" or "HH[.HHHHHH]",
// with "U" after it for UT and "T" or "E" for dynamical (ephemeris) time.
#include <string>
#include <string_view>

#include "console/console.h"

namespace korvalis {

enum TimeEntryKind : int { time_nothing = 0, time_local = 1, time_ut = 2, time_tdt = 3 };

struct TimeEntry {
    int kind = time_nothing;
    double hours = 0;  // not reduced into one day; a leading minus applies to the hours only
    bool operator==(const TimeEntry&) const = default;
};

// What a typed line means. Blanks around it are dropped; text that is not a
// number reads as 0 hours; a number too large for a double reads as nothing.
TimeEntry parse_time_entry(std::string_view text);

// Prints the prompt at the cursor and reads a line in `input_colour`.
std::string read_time_line(Console& console, std::string_view prompt_utf8, int prompt_colour, int input_colour,
                           int background);

// Prints the prompt at the cursor, reads a line in `input_colour` and parses it.
TimeEntry enter_time(Console& console, std::string_view prompt_utf8, int prompt_colour, int input_colour,
                     int background);

}  // namespace korvalis
