#pragma once
// Display V in the data-display window: the whole sky now (the horizon
// circle fills the window's height, the key of the bodies beside it), or,
// V again, the chart of the sky round the target. And the whole sky on a
// full-screen grid, for SHIFT-V.
#include <string>
#include <vector>

#include "console/cell_grid.h"
#include "pictures/sky_map.h"

namespace korvalis {

// One row of the key: the body's glyph, its name and its altitude.
struct SkyKeyEntry {
    std::uint8_t code = '?';
    GlyphSet set = glyphs_cp437;
    int colour = colour::white;
    std::string name;      // UTF-8
    double altitude = 0;   // apparent, degrees
};

struct SkyView {
    SkyMapScene scene;
    std::vector<SkyKeyEntry> key;
    std::string note;  // why only the table stars are drawn; empty when the sky file was read
    bool braille = true;
};

// The faintest stars each map draws (its disc's size decides): the scene
// needs no fainter ones.
double sky_now_magnitude_limit();
double full_sky_magnitude_limit(int rows, int columns);

// The window rows 3-16, columns 1-50. Returns what was drawn.
SkyMapCounts draw_sky_now(Screen& screen, const SkyView& view);

// The full-screen whole sky: the disc as large as the grid's height allows,
// the key at the top left, the note at the bottom. The grid's cells all
// belong to the picture.
SkyMapCounts draw_full_sky(CellGrid& grid, const ColourScheme& scheme, const SkyView& view);

// The chart round the target (V again).
struct ChartStar {
    double ra_hours = 0;    // apparent, of date
    double dec_degrees = 0;
    double magnitude = 0;
    int index = -1;         // in the sky file, for its lines; -1 from elsewhere
};

struct ChartView {
    double centre_ra_hours = 0;  // the target's apparent place
    double centre_dec_degrees = 0;
    std::string target_name;     // UTF-8
    std::vector<ChartStar> stars;
    std::vector<SkyLine> lines;
    double magnitude_limit = 6.5;
    std::string note;            // the sky file's or the external catalog's
    bool braille = true;
};

// The width of the chart's field: 30 degrees across the window's height.
inline constexpr double chart_field_degrees = 30.0;
inline constexpr double chart_magnitude_limit = 6.5;

SkyMapCounts draw_target_chart(Screen& screen, const ChartView& view);

// The sign of a planet on the pictures: its initial, Mercury's in lower case
// (Mars has the capital); body 1 Mercury ... 8 Pluto.
std::uint8_t planet_initial(int body);
int planet_colour(int body);

}  // namespace korvalis
