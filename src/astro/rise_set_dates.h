#pragma once
// The Sun's events of one local date. A table holds the morning and the
// evening of a date's solar day, whose times can fall on the date before
// (a dawn before midnight) or after (a dusk after midnight); the events of
// a date are the ones of the three tables around it that fall on it, so a
// date can have none of an event, or two (a sunset at 00:05 and another at
// 23:58).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "astro/rise_set.h"

namespace korvalis {

inline constexpr double seconds_per_local_day = 86400.0;
// What a row or an event without a time on a date says when the date's own
// event fell on the date beside it.
inline constexpr std::string_view no_event_this_date = "none this date";

struct SunEventsOfDate {
    // Local clock times from the date's midnight, [0, 86400), in order.
    std::array<std::vector<double>, rise_set_events> times;
    // The page rows' words when a row has no event on the date ("above the
    // horizon all day", or "none this date" when the date's own events fell
    // on the dates beside it); empty when the row has one.
    std::array<std::string, rise_set_rows> row_words;
};

// The three tables must be computed for consecutive dates, before first.
SunEventsOfDate sun_events_of_date(const RiseSetTable& before, const RiseSetTable& date, const RiseSetTable& after);

// Which date a table's entry falls on, -1 the date before, 0 its own, +1
// the next: a local time of -600 s is 23:50 of the date before.
int day_of_entry(const RiseSetTable& table, int index);

}  // namespace korvalis
