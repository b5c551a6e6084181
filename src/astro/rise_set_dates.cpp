/*
 * Gathers one date's Sun events from three tables, shifting the neighbours' entries onto its
 * midnight, then words the rows left without a time.
 */
#include "astro/rise_set_dates.h"

#include <algorithm>
#include <cmath>

namespace korvalis {

namespace {

// The time of an entry on the date `day` dates after its table's, or
// nothing.
void add_if_on(std::vector<double>& times, const RiseSetTable& table, int index, int day) {
    // A missing entry holds -1, which would otherwise read as 23:59:59 of the date before.
    if (table.missing[index] || day_of_entry(table, index) != day) return;
    // An entry of 86700 s in the table before becomes 300 s, 00:05.
    times.push_back(table.times[index] - day * seconds_per_local_day);
}

}  // namespace

int day_of_entry(const RiseSetTable& table, int index) {
    // Floor, not the cast's truncation: -600 / 86400 must give -1, not 0.
    return static_cast<int>(std::floor(table.times[index] / seconds_per_local_day));
}

SunEventsOfDate sun_events_of_date(const RiseSetTable& before, const RiseSetTable& date, const RiseSetTable& after) {
    SunEventsOfDate out;
    for (int i = 0; i < rise_set_events; ++i) {
        std::vector<double>& times = out.times[static_cast<std::size_t>(i)];
        add_if_on(times, before, i, 1);
        add_if_on(times, date, i, 0);
        add_if_on(times, after, i, -1);
        std::sort(times.begin(), times.end());
    }
    for (int row = 0; row < rise_set_rows; ++row) {
        // Row 2 pairs event 3 - 2 = 1, nautical dawn, with event 4 + 2 = 6, nautical dusk.
        const auto& morning = out.times[static_cast<std::size_t>(rise_set::sunrise - row)];
        const auto& evening = out.times[static_cast<std::size_t>(rise_set::sunset + row)];
        if (!morning.empty() || !evening.empty()) continue;
        const RiseSetRowState state = rise_set_row_state(date, row);
        out.row_words[static_cast<std::size_t>(row)] =
            state == RiseSetRowState::times ? std::string(no_event_this_date) : rise_set_row_state_text(state, row);
    }
    return out;
}

}  // namespace korvalis
