#pragma once
// The lunar data page of the solar display (after the six solar pages): the
// Moon's place from the Earth's centre and from the site, its distance, size,
// phase, its rising, transit and setting on the local date, and the next
// principal phases in local time.
#include <string>

#include "astro/moon_data.h"
#include "astro/rise_set.h"
#include "console/screen.h"
#include "timekeeping/calendar.h"

namespace korvalis {

inline constexpr int lunar_data_page = 6;

void draw_lunar_data_frame(Screen& screen);

struct LunarPageContext {
    int format_option = 1;  // the angle and hour form (F7)
    CalendarRule rule = CalendarRule::gregorian_from_1582;
    double zone_offset_seconds = 0;  // local time - UT
    // While a zone's rules are in force, the offset at each phase instead.
    ZoneOffsetAt zone_offset_at = {};
};

void draw_lunar_data_values(Screen& screen, const MoonData& moon, const LunarPageContext& context);

// The line under the events: the Moon above or below the horizon all day,
// or the second rising or setting of the date, "Also sets 23:58.1".
std::string moon_day_note(const MoonRiseSet& day);

// "HH:MM.m" of an event of the date, or "none this date" when it does not happen.
std::string moon_event_time_text(const MoonEvent& event);

// "Full   12 JAN 22:27": a principal phase at its local date and time (cp437).
std::string principal_phase_text(const PhaseInstant& phase, double zone_offset_seconds,
                                 CalendarRule rule);

// "15'42.3"": an angle of less than a degree in minutes and seconds of arc.
std::string arc_minutes_text(double radians);

}  // namespace korvalis
