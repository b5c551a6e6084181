#pragma once
// The interval timer's line on row 24 and its big-digit display.
#include <string>

#include "console/screen.h"

namespace korvalis {

// The frame of the timer line (part of the clock panel).
void draw_interval_timer_field(Screen& screen);

// The six columns of the signed day count on the timer line.
std::string timer_day_field(long signed_days);

struct TimerReading {
    double total_seconds = 0.0;  // accumulated + running; negative after the day keys
    bool running = false;
};

// The timer line, and in display 11 the big days and clock. The hundreds digit
// last drawn (-1 after a negative total) tells when the days must be cleared.
void draw_interval_timer(Screen& screen, int display_mode, const TimerReading& timer, int& last_hundreds_digit);

}  // namespace korvalis
