#pragma once
// The holidays and events of the calendar page: the United States calendar,
// Easter, the daylight-time change days, the seasons and the greeting date.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timekeeping/calendar.h"
#include "timekeeping/daylight_rule.h"

namespace korvalis {

// An event found on a day. A colour of keep_day_colour leaves the day's
// colour as it was.
inline constexpr int keep_day_colour = -1;

enum class CalendarEventKind { holiday, season, daylight, moon, greeting };

struct CalendarEvent {
    std::string text;  // cp437
    int colour = keep_day_colour;
    CalendarEventKind kind = CalendarEventKind::holiday;
    std::string name;  // UTF-8, without a time: "New Moon", "Vernal Equinox", else the text
    // The local and the UT date and minute of the instant, where the text
    // shows that time.
    std::optional<DateAndMinute> local_time = {};
    std::optional<DateAndMinute> ut_time = {};
};

struct DayOfMonth {
    int day = 1, month = 1, year = 2000;
    int weekday = 1;  // 1 Sunday ... 7 Saturday
};

// A principal phase of the Moon on a local date of the month.
struct MoonPhaseOfMonth {
    int day = 1;
    int phase = 0;     // 0 new, 1 first quarter, 2 full, 3 last quarter
    std::string text;  // "Full Moon: 14:27 (03:27 UT)", cp437
    DateAndMinute local, ut;  // as the text shows them, to the rounded minute
};

// "New Moon", "First Quarter", "Full Moon", "Last Quarter".
std::string_view moon_phase_name(int phase);

// What the month page knows once for the whole month.
struct MonthEvents {
    MonthDay easter;                      // of the year, for March and April
    std::optional<SeasonInstant> season;  // the equinox or solstice of the month
    std::string season_text;              // "Vernal Equinox: ..." etc.
    std::string season_name;              // "Vernal Equinox", UTF-8
    DaylightChangeDays daylight;          // the clocks' change days of the year
    int greeting_day = 0, greeting_month = 0;
    bool grid_view = true;                // the greeting shows only in the grid
    std::vector<MoonPhaseOfMonth> moon_phases;  // in order; none unless added
};

// The equinox or solstice of March, June, September and December; none in
// other months.
MonthEvents month_events(int month, int year, CalendarRule rule, int greeting_day, int greeting_month,
                         bool grid_view, const SunLongitudeAt& sun_longitude = {});

// Local civil time minus UT, in seconds, at a Julian Date of UT.
using LocalOffsetAt = std::function<double(double jd_ut)>;

// The month's principal phases of the Moon, dated and timed in the local
// time of a zone offset (local - UT, seconds), or of the offset in force at
// each phase when a zone's rules give it.
void add_moon_phases(MonthEvents& events, int month, int year, CalendarRule rule,
                     double zone_offset_seconds);
void add_moon_phases(MonthEvents& events, int month, int year, CalendarRule rule,
                     const LocalOffsetAt& offset_at);

// The days of a year on which a zone's clocks change, from the offsets its
// rules give: the day the offset grows begins daylight time, the day it
// shrinks ends it; a month of 0 where the year has no such day.
DaylightChangeDays zone_change_days(int year, CalendarRule rule, const LocalOffsetAt& offset_at);

// The grid's mark of a phase, cp437: a filled square for the new moon, half
// blocks for the quarters (lit side as seen from the north), a ring for the
// full moon.
char moon_phase_mark(int phase);

// Every event of the day, in the order the page shows them.
std::vector<CalendarEvent> events_of_day(const DayOfMonth& day, const MonthEvents& month);

}  // namespace korvalis
