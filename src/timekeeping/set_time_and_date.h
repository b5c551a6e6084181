#pragma once
// F3: the dialog that sets the instant from a typed time and date.
#include <string_view>

#include "console/console.h"
#include "timekeeping/instant_entry.h"

namespace korvalis {

struct TimeAndDateSetting {
    CurrentInstant& instant;
    InstantEntryFlags& flags;
    long zone_offset_seconds = 0;
    CalendarRule rule = CalendarRule::gregorian_from_1582;
    std::string_view local_zone_abbreviation;  // e.g. PST
};

// The two help screens in the data-display window (on cyan).
void draw_time_help(Screen& screen, std::string_view local_zone_abbreviation);
void draw_date_help(Screen& screen, bool time_entered_as_ut);

// Time help, the time prompt, date help, the date prompt; what was typed is
// applied to the instant at once and any caution is shown. True when a time
// or a date was entered (the caller then leaves the clocks OFF).
bool set_time_and_date(Console& console, const TimeAndDateSetting& setting);

}  // namespace korvalis
