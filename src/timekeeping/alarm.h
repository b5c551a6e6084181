#pragma once
// The alarm on row 24 beside the clock panel: its field, the entry screen of
// SHIFT-F3, the countdown, and what a typed entry sets.
#include <string>
#include <string_view>

#include "console/screen.h"
#include "timekeeping/time_entry.h"

namespace korvalis {

inline constexpr int alarm_area_cleared = 0;
inline constexpr int alarm_area_shown = 1;
inline constexpr int alarm_area_entry = 2;

// Mode 1 frames `alarm_text`; mode 2 draws the entry screen (the alarm text
// is kept); mode 0 empties `alarm_text`. Modes 0 and 2 blank rows 23-25 from
// column 54.
// A sky alarm names its event in the field's title.
void draw_alarm_area(Screen& screen, int mode, std::string& alarm_text, std::string_view title = " ALARM ");

// Whole seconds of the local day of a local (kind 1) or UT (kind 2) alarm time.
double alarm_seconds_of_entry(int kind, double hours, long zone_offset_seconds);

struct TimerStart {
    double start_seconds = 0.0;
    double start_day = 0.0;
};
// The typed local start time on the computer's clock (which the timer runs
// on, keeping UTC), `clock_minus_local_seconds` apart; a start later than the
// clock's time of day was yesterday.
TimerStart timer_start_of_entry(double hours, long day_number, double clock_seconds,
                                double clock_minus_local_seconds = 0.0);

// Time left from `now` (whole seconds of the local day) to the alarm, as
// hh:mm:ss, printed at row 24, column 70 in the colour of how near it is.
std::string draw_alarm_countdown(Screen& screen, double alarm_seconds, double now);

// The same for a number of seconds left that may pass a day (a sky event
// can be months ahead): hh:mm:ss within a day, then "12d 04:12" or
// "123d 04h" in the same nine columns.
std::string draw_alarm_countdown_of_remaining(Screen& screen, double remaining_seconds);
std::string alarm_countdown_text(double remaining_seconds);

}  // namespace korvalis
