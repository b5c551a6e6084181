#pragma once
// The perpetual calendar: a month as a grid of days or as a list of its events.
#include <optional>
#include <vector>

#include "console/screen.h"
#include "timekeeping/calendar.h"
#include "timekeeping/holidays.h"

namespace korvalis {

inline constexpr int calendar_grid_view = 1;
inline constexpr int calendar_list_view = -1;

struct CalendarPageRequest {
    int today_day = 1, today_month = 1, today_year = 2000;
    int month = 1, year = 2000;  // historical numbering; 0 is drawn as "0000"
    int view = calendar_grid_view;
    int calendar_flag = 1;
    int greeting_day = 0, greeting_month = 0;
    // The Moon's principal phases among the events and marked on the grid,
    // in the local time of the zone offset (local - UT, seconds).
    bool moon_phases = false;
    double zone_offset_seconds = 0;
    // While a zone's rules are in force: the offset at each instant (for the
    // phases) and the zone's own change days, in place of the fixed offset
    // and the United States rule.
    LocalOffsetAt zone_offset_at = {};
    std::optional<DaylightChangeDays> daylight_days = {};
    // The Sun of the theory in force for the equinoxes and solstices; empty:
    // the low-precision Sun of date.
    SunLongitudeAt sun_longitude = {};
};

// The months of the calendar reforms show their days and a caption, no events.
struct ReformMonth {
    bool applies = false;
    int last_julian_day = 0, first_gregorian_day = 0;
    const char* caption = "";  // UTF-8
};
ReformMonth reform_month(int month, int year, CalendarRule rule);

// What the page knows of its month: the holidays and the season, the zone's
// own change days, and the Moon's phases when asked for.
MonthEvents page_month_events(const CalendarPageRequest& page);

struct ListedEvent {
    int day = 1;
    int day_colour = 0;  // the day's colour once this event is found, as the list prints it
    CalendarEvent event;
};
// Every event of the month, day by day in the page's order; none in a reform month.
std::vector<ListedEvent> listed_events(const CalendarPageRequest& page, const MonthEvents& events);

// The brown window with its title of the stepping keys.
void draw_calendar_frame(Screen& screen);

// The month's caption, name and year, days or events, inside the frame.
void draw_calendar_page(Screen& screen, const CalendarPageRequest& page);

// The month name and the year as the page heads it: MARCH 1991, OCTOBER -0044.
std::string month_heading(int month, int year);

}  // namespace korvalis
