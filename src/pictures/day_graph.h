#pragma once
// Display G, the day at a glance: the altitudes of the Sun, the Moon and the
// target through the local day (midnight to midnight across, -18 to 90
// degrees up), each a braille curve in its own colour, over the day, the
// three twilights and the night shaded behind; the horizon line, the present
// moment as a vertical line, and each body's rising, transit and setting
// beside the graph.
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"
#include "pictures/sky_projection.h"

namespace korvalis {

// The graph's canvas in the window and its axes.
inline constexpr int day_graph_top = 4, day_graph_left = 5, day_graph_columns = 36, day_graph_rows = 10;
inline constexpr double day_graph_bottom = -18.0, day_graph_top_altitude = 90.0;
DayAxes day_graph_axes();
// Samples of a day's curve: one a dot column, at the column's middle.
inline constexpr int day_graph_samples = day_graph_columns * 2;

// The Sun's true altitude divides the day: 0 day, 1 civil twilight,
// 2 nautical, 3 astronomical, 4 night (the Sun's centre below -0.833, -6,
// -12 and -18 degrees).
int sky_band(double sun_true_altitude);

struct DayEvent {
    char kind = 'r';           // r rising, t transit, s setting
    std::optional<double> local_hours;  // empty: none this date
};

struct DayCurve {
    std::vector<double> altitude;  // day_graph_samples apparent altitudes, degrees
    int colour = colour::white;
    std::uint8_t code = '?';       // the body's glyph, cp437 or a sign
    GlyphSet set = glyphs_cp437;
    std::string name;              // UTF-8, a short one
    std::vector<DayEvent> events;  // rising, transit, setting
};

struct DayGraphView {
    std::string date_text;             // the local date, as the title shows it
    std::vector<DayCurve> curves;      // listed in this order, the first drawn on top where they meet
    std::vector<double> sun_true_altitude;  // day_graph_samples, for the bands
    std::optional<double> now_hours;   // the present moment when it is on this date
    bool braille = true;
};

void draw_day_graph(Screen& screen, const DayGraphView& view);

// The column (1-80) of the screen where a local time of the day is drawn.
int day_graph_column_of(double local_hours);

}  // namespace korvalis
