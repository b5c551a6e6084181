#pragma once
// A typed date, instant or epoch. Besides a calendar date "dd[.ddd],mm,yyyy"
// (U for a UT date) it understands "#" (0h UT nearest now), "*" (now),
// "+n" / "-n" days from now, JD, DJD, MJD, TJD and GSD dates, J and B
// epochs, "Dnnn[.nnn][:hh[:mm]]" day of the year, and a bare number above
// 400 as a Julian Date.
#include <string_view>

#include "console/console.h"
#include "timekeeping/calendar.h"

namespace korvalis {

enum DateEntryKind : int {
    date_nothing = 0,     // nothing typed, or the date was refused
    date_local = 1,       // a local calendar date (value: Julian Date of its 0h)
    date_ut = 2,          // a UT calendar date
    date_instant = 3,     // a Julian Date of UT with its time of day
    date_julian_epoch = 4,
    date_besselian_epoch = 5,
};

// Cautions of a refused calendar date.
inline constexpr int caution_calendar_gap = 24;
inline constexpr int caution_not_leap_year = 25;
inline constexpr int caution_illegal_month_or_day = 26;

struct DateEntry {
    int kind = date_nothing;
    double value = 0;  // a Julian Date for every kind above 0
    int caution = 0;   // the caution of a refused date, else 0
    bool operator==(const DateEntry&) const = default;
};

// Defaults of a calendar date's missing month and year.
inline constexpr int default_entry_month = 1;
inline constexpr int default_entry_year = 1988;

// What a typed line means, with `now_jd` the current instant (Julian Date of
// UT) and dates read under `rule`. An empty line is kind 0 with no caution.
DateEntry parse_date_entry(std::string_view text, double now_jd, CalendarRule rule);

// Prints the prompt at the cursor, reads up to RETURN (clearing 17 columns on
// the first key) and parses it; a refused date shows its caution and comes
// back as kind 0. Nothing typed leaves `current_value` as the value.
DateEntry enter_date(Console& console, std::string_view prompt_utf8, int prompt_colour, int input_colour,
                     int background, double now_jd, CalendarRule rule, double current_value = 0);

}  // namespace korvalis
