#pragma once
// What a typed time or date does to the current instant: the texts and the
// local time re-derived after UT was changed, and a parsed date applied.
#include <vector>

#include "timekeeping/calendar.h"
#include "timekeeping/current_instant.h"

namespace korvalis {

// The flags of the time-and-date dialog.
struct InstantEntryFlags {
    bool time_entered_as_ut = false;   // the time was typed as UT or TDT
    bool time_entered_as_tdt = false;  // ... as TDT (ET)
    bool instant_entered = false;      // a time or a date was entered
    bool entered_in_local_time = false;  // the instant was typed as a local time and date
};

// The caution of an instant before the program's first date.
inline constexpr int caution_before_first_date = 1;

// The UT date fields and texts from `ut_date_jd`, the local time and date
// from UT (through the zone offset) and their texts, and `jd`.
void refresh_instant_texts(CurrentInstant& instant, long zone_offset_seconds, CalendarRule rule);

// Applies a result of the date parser (kind 0-5, value a Julian Date of UTC).
// A TDT entry is moved to UTC with `leap_seconds` (the built-in table when null).
// Returns the cautions to show, in order (none, or caution 1 once or twice).
// The clock state and the calendar page are the caller's.
std::vector<int> apply_entered_date(CurrentInstant& instant, InstantEntryFlags& flags, int kind, double value,
                                    long zone_offset_seconds, CalendarRule rule,
                                    const LeapSecondTable* leap_seconds = nullptr);

// Sets the time of day from a parsed time entry (kind 1 local, 2 UT, 3 TDT,
// hours already reduced into one day) and the flags that go with it.
void apply_entered_time(CurrentInstant& instant, InstantEntryFlags& flags, int kind, double hours,
                        long zone_offset_seconds, CalendarRule rule);

}  // namespace korvalis
