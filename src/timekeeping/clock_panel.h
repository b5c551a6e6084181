#pragma once
// The clock panel on the right of the screen and the legend line above the
// big clocks.
#include <string>

#include "console/screen.h"
#include "timekeeping/current_instant.h"

namespace korvalis {

// The value boxes and their captions (the interval-timer field is drawn by
// the timer's own line).
void draw_clock_panel_labels(Screen& screen);

// The dates, times, zone offset and Julian Date of the instant. A date before
// Christ shows in light red, blinking in the single-colour schemes.
void draw_clock_panel_values(Screen& screen, const CurrentInstant& instant, long zone_offset_seconds,
                             int colour_option);

// The zone offset as the panel shows it: two decimals only when it has a
// fraction of an hour.
std::string zone_offset_text(long zone_offset_seconds);

// The legend window of displays 1-5, 10 and 11; `local_zone_legend` is the
// legend of the local zone (display 1).
void draw_clock_legend(Screen& screen, int display_mode, const std::string& local_zone_legend, int ut_year);

}  // namespace korvalis
