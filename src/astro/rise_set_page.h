#pragma once
// The last page of the solar display: sunrise, sunset and the three
// twilights for the local date and the observer's site.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/rise_set.h"
#include "astro/rise_set_dates.h"
#include "console/screen.h"
#include "timekeeping/calendar.h"

namespace korvalis {

// The date the page showed last, so a shorter date text is not left over a
// longer one.
struct RiseSetPageState {
    std::optional<double> date_shown;
};

// "HH:MM.m" of local time (reduced into a day), or "********" for an event
// that does not happen (cp437); an evening event after midnight is marked
// with its date, "00:03.0+1", a morning event before it "23:57.0-1".
std::string rise_set_time_text(const RiseSetTable& table, int index);

// "HH:MM.m" of a local clock time in seconds from midnight, its tenths of a
// minute cut.
std::string rise_set_clock_text(double local_seconds);

// Why the starred rows have no times, one line for each run of rows the
// same cause empties: "Sunrise/Sunset: below the horizon all day",
// "Nautical to Astronomical: twilight all night" (UTF-8, at most 46 cells).
// With the date's events, a starred row whose event happens on the date
// all the same (the evening before's sunset at 00:28) says that instead of
// "all day": "Sunset of the night before: 00:28.4".
std::vector<std::string> rise_set_state_lines(const RiseSetTable& table, const SunEventsOfDate* date_events = nullptr);

// Friday, 20 DEC 1991
std::string rise_set_date_text(double date_jd, CalendarRule rule);

void draw_rise_set_frame(Screen& screen);

// Values of the page from a computed table, and the events of its date
// when the tables beside it are at hand.
void draw_rise_set_values(Screen& screen, const RiseSetTable& table, std::string_view site_name,
                          CalendarRule rule, RiseSetPageState& state, const SunEventsOfDate* date_events = nullptr);

}  // namespace korvalis
