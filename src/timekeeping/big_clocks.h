#pragma once
// The big-digit clocks of the clock displays 1-5: which time scale each shows
// and the label printed beside it.
#include <string>

#include "console/screen.h"
#include "timekeeping/current_instant.h"

namespace korvalis {

// What the labels of the scales are made from.
struct ClockLabelSources {
    std::string local_zone_abbreviation;        // e.g. "PST"
    std::string dynamical_time_label = "TDT";   // "TDT" or "ET"
    int daylight_flag = 0;
    long zone_offset_seconds = 0;
};

struct BigClockFace {
    std::string text;    // HH:MM:SS, empty when the scale has no value
    std::string label;
};

// The display's own clock, by display 1-5 (local, UTC, LMST, GMST, TDT/ET).
BigClockFace own_big_clock(const CurrentInstant& instant, int display_mode, const ClockLabelSources& labels);
// The second clock by its selector 1-10: local standard time, UTC, LMST,
// GMST, TDT/ET, TAI (A.1 before 1972, none before 1958), and the United
// States zones from Eastern (7) to Pacific (10). Other values give nothing.
BigClockFace second_big_clock(const CurrentInstant& instant, int selector, const ClockLabelSources& labels);

inline constexpr const char* atomic_time_not_available = "(TAI/A.1 not available prior to 1958)";

// Draw the faces: the own clock from row 5, column 5 in bright white with its
// label at row 7, column 46; the second clock from row 11, column 5 in yellow
// with its label at row 13, column 46 (or the not-available text).
void draw_own_big_clock(Screen& screen, const BigClockFace& face);
void draw_second_big_clock(Screen& screen, const BigClockFace& face, int selector);

// The big clocks of a clock display: one large clock from row 7, column 6
// when the display's selector names its own scale, else the own and the
// second clock with their labels.
void draw_big_clocks(Screen& screen, const CurrentInstant& instant, int display_mode, int selector,
                     const ClockLabelSources& labels);

}  // namespace korvalis
