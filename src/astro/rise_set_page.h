#pragma once
// The last page of the solar display: sunrise, sunset and the three
// twilights for the local date and the observer's site.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/rise_set.h"
#include "console/screen.h"
#include "timekeeping/calendar.h"

namespace korvalis {

// The date the page showed last, so a shorter date text is not left over a
// longer one.
struct RiseSetPageState {
    std::optional<double> date_shown;
};

// "HH:MM.m" of local time (reduced into a day), or "********" for an event
// that does not happen (cp437).
std::string rise_set_time_text(const RiseSetTable& table, int index);

// Why the starred rows have no times, one line for each run of rows the
// same cause empties: "Sunrise/Sunset: below the horizon all day",
// "Nautical to Astronomical: twilight all night" (UTF-8, at most 46 cells).
std::vector<std::string> rise_set_state_lines(const RiseSetTable& table);

// Friday, 20 DEC 1991
std::string rise_set_date_text(double date_jd, CalendarRule rule);

void draw_rise_set_frame(Screen& screen);

// Values of the page from a computed table.
void draw_rise_set_values(Screen& screen, const RiseSetTable& table, std::string_view site_name,
                          CalendarRule rule, RiseSetPageState& state);

}  // namespace korvalis
