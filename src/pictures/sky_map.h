#pragma once
// The whole sky now, composed on a dot canvas: the horizon and the 30 and
// 60 degree circles, the stars (brightness by the number of dots, or by
// `.` `+` `*` where braille cannot be shown), the constellation lines as
// faint dots, then the Sun, the Moon and the planets as glyphs, and the
// target's sign above everything.
#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "pictures/dot_canvas.h"
#include "pictures/sky_catalog.h"
#include "pictures/sky_places.h"
#include "pictures/sky_projection.h"

namespace korvalis {

// A body drawn as one glyph at its apparent altitude and azimuth.
struct SkyMark {
    double altitude = 0;
    double azimuth = 0;
    std::uint8_t code = '?';
    GlyphSet set = glyphs_cp437;
    int colour = colour::white;
};

struct SkyMapScene {
    std::vector<HorizonStar> stars;  // those to the magnitude limit
    std::vector<SkyLine> lines;      // between catalog indices
    std::vector<SkyMark> bodies;     // drawn in this order: a later one covers an earlier
    bool has_target = false;
    SkyMark target;
};

struct SkyMapCounts {
    int stars = 0;  // above the horizon, drawn
    int lines = 0;  // segments drawn
};

// Layers of the picture, lowest first.
namespace sky_layer {
inline constexpr int circles = 0, lines = 1, horizon = 2, stars = 3, bodies = 4, target = 5;
}

// The faintest stars of the map: 5.5 where the horizon is 120 dots across
// or more (a full-screen map); on a smaller disc stars that faint would
// fill every dot, so the limit comes up with its size (4.0 for the window's
// 48 dots), keeping about one star to 25 dots of the disc.
inline constexpr double sky_map_magnitude_limit = 5.5;
double sky_map_magnitude_limit_for(const SkyDisc& disc);

SkyMapCounts compose_sky_map(DotCanvas& canvas, const SkyDisc& disc, const SkyMapScene& scene, bool braille);

// The horizon's four points, one cell outside the circle where the canvas
// has room for them (the window's frame holds them otherwise).
void mark_cardinal_points(DotCanvas& canvas, const SkyDisc& disc);

// The constellation lines between the stars drawn: `at_index` gives each
// catalog star's place in `dots` (-1 or past its end: not drawn). Both ends
// must be drawn for a line to be. Returns the segments drawn.
int draw_star_lines(DotCanvas& canvas, const std::vector<SkyLine>& lines, const std::vector<int>& at_index,
                    const std::vector<DotAndCell>& dots);

// A star's dots around its dot: more for a brighter star (one dot fainter
// than 3.5, two to 2.5, a square of four to 1.5, a cross of five brighter).
void plot_star(DotCanvas& canvas, DotAndCell where, double magnitude, int colour, int layer);
// The fallback glyph of a star by magnitude: '*' to 2, '+' to 4, '.' fainter.
std::uint8_t star_fallback_glyph(double magnitude);
// Stars of magnitude 2.5 and brighter are drawn in bright white.
int star_colour(double magnitude);

}  // namespace korvalis
