/*
 * Draws the sky in passes onto one canvas: altitude circles, lines, stars, bodies and last the
 * target, placed through project_horizon and dot_and_cell. Stars are projected in one loop and
 * drawn in a second, because the lines between them need the finished positions first. The table
 * shown_at ties a catalog index to a place in dots, and both draw_star_lines and the second loop
 * look stars up through it. compose_sky_map does not call mark_cardinal_points, so a caller that
 * wants the letters calls that too.
 */
#include "pictures/sky_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvalis {

namespace {

constexpr int horizon_colour = colour::green;
constexpr int circle_colour = colour::grey;
constexpr int line_colour = colour::blue;

// A circle of equal altitude, a dot every `spacing` dots along it.
void altitude_circle(DotCanvas& canvas, const SkyDisc& disc, double altitude, double spacing, int colour, int layer) {
    const double radius = disc.radius * (90.0 - altitude) / 90.0;
    // The count follows the circumference, so the spacing holds at any size: radius 20 with
    // spacing 3 gives 125.7 / 3, cut to 41 steps. The minimum of 8 keeps a ring visible on a tiny
    // disc.
    const int steps = std::max(8, static_cast<int>(2.0 * std::numbers::pi * radius / spacing));
    for (int i = 0; i < steps; ++i) {
        const DotAndCell at = dot_and_cell(project_horizon(disc, altitude, 360.0 * i / steps));
        canvas.plot(at.dot_x, at.dot_y, colour, layer);
    }
}

}  // namespace

double sky_map_magnitude_limit_for(const SkyDisc& disc) {
    // Undoes the half dot that sky_disc_of takes off: a 48-dot canvas has radius 23.5, so across
    // is 48 again and the limit 4.0.
    const double across = 2.0 * disc.radius + 1.0;
    if (across >= 120.0) return sky_map_magnitude_limit;
    if (across >= 80.0) return 5.0;
    if (across >= 60.0) return 4.5;
    return 4.0;
}

std::uint8_t star_fallback_glyph(double magnitude) { return magnitude <= 2.0 ? '*' : magnitude <= 4.0 ? '+' : '.'; }

int star_colour(double magnitude) { return magnitude <= 2.5 ? colour::bright_white : colour::white; }

void plot_star(DotCanvas& canvas, DotAndCell where, double magnitude, int colour, int layer) {
    const int x = where.dot_x, y = where.dot_y;
    canvas.plot(x, y, colour, layer);
    if (magnitude > 3.5) return;
    // The second dot stays in the star's own cell, so it never lights a neighbour.
    const int partner = x % 2 == 0 ? x + 1 : x - 1;
    canvas.plot(partner, y, colour, layer);
    if (magnitude > 2.5) return;
    // Takes the row below unless that would leave the four-row cell: y = 5 pairs with 6, and y = 7
    // also pairs with 6, since 8 starts the next cell.
    const int below = y % 4 == 3 ? y - 1 : y + 1;
    canvas.plot(x, below, colour, layer);
    canvas.plot(partner, below, colour, layer);
    if (magnitude > 1.5) return;
    const int above = below > y ? y - 1 : y + 1;
    canvas.plot(x, above, colour, layer);
    canvas.plot(partner, above, colour, layer);
}

int draw_star_lines(DotCanvas& canvas, const std::vector<SkyLine>& lines, const std::vector<int>& at_index,
                    const std::vector<DotAndCell>& dots) {
    const auto place = [&](int star) -> const DotAndCell* {
        if (star < 0 || static_cast<std::size_t>(star) >= at_index.size()) return nullptr;
        const int at = at_index[static_cast<std::size_t>(star)];
        return at < 0 || static_cast<std::size_t>(at) >= dots.size() ? nullptr : &dots[static_cast<std::size_t>(at)];
    };
    int drawn = 0;
    for (const SkyLine& line : lines) {
        const DotAndCell* p = place(line.from);
        const DotAndCell* q = place(line.to);
        if (p == nullptr || q == nullptr) continue;
        canvas.line(p->dot_x, p->dot_y, q->dot_x, q->dot_y, line_colour, sky_layer::lines, 2);
        ++drawn;
    }
    return drawn;
}

void mark_cardinal_points(DotCanvas& canvas, const SkyDisc& disc) {
    struct Point { double azimuth; std::uint8_t letter; };
    for (const Point p : {Point{0, 'N'}, Point{90, 'E'}, Point{180, 'S'}, Point{270, 'W'}}) {
        // Just outside the horizon: three dots out across, four up and down.
        const bool across = p.letter == 'E' || p.letter == 'W';
        const double beyond = across ? 3.0 : 4.0;
        // Solved backwards from project_horizon so that the distance from the centre comes to
        // radius + beyond: with radius 30 and 3 dots the altitude is -9, and 30 * 99 / 90 = 33.
        const double altitude = -90.0 * beyond / disc.radius;
        const DotAndCell at = dot_and_cell(project_horizon(disc, altitude, p.azimuth));
        if (at.column < 0 || at.row < 0 || at.column >= canvas.columns() || at.row >= canvas.rows()) continue;
        canvas.mark(at.column, at.row, p.letter, glyphs_cp437, colour::yellow, sky_layer::bodies);
    }
}

SkyMapCounts compose_sky_map(DotCanvas& canvas, const SkyDisc& disc, const SkyMapScene& scene, bool braille) {
    SkyMapCounts counts;
    altitude_circle(canvas, disc, 60.0, 3.0, circle_colour, sky_layer::circles);
    altitude_circle(canvas, disc, 30.0, 3.0, circle_colour, sky_layer::circles);
    // Steps of 0.7 are shorter than a dot, so the horizon closes into an unbroken line while the
    // two circles above stay dotted.
    altitude_circle(canvas, disc, 0.0, 0.7, horizon_colour, sky_layer::horizon);

    // Where each catalog star stands, for the lines between them.
    int highest = -1;
    for (const HorizonStar& star : scene.stars) highest = std::max(highest, star.index);
    // Sized by the highest index, not the number of stars, since indices may have gaps. With no
    // stars highest stays -1 and the table is empty. Indices must not be negative, as they serve
    // as subscripts.
    std::vector<int> shown_at(static_cast<std::size_t>(highest + 1), -1);
    std::vector<DotAndCell> dots;
    dots.reserve(scene.stars.size());
    const double limit = sky_map_magnitude_limit_for(disc);
    // Shared by both loops so that they agree: the second reads shown_at without testing for -1,
    // which works because the first has placed the same stars.
    const auto drawn = [limit](const HorizonStar& star) { return star.altitude >= 0 && star.magnitude <= limit; };
    for (const HorizonStar& star : scene.stars) {
        if (!drawn(star)) continue;
        const DotAndCell at = dot_and_cell(project_horizon(disc, star.altitude, star.azimuth));
        shown_at[static_cast<std::size_t>(star.index)] = static_cast<int>(dots.size());
        dots.push_back(at);
    }
    counts.lines = draw_star_lines(canvas, scene.lines, shown_at, dots);
    for (const HorizonStar& star : scene.stars) {
        if (!drawn(star)) continue;
        const DotAndCell at = dots[static_cast<std::size_t>(shown_at[static_cast<std::size_t>(star.index)])];
        const int colour = star_colour(star.magnitude);
        if (braille) {
            plot_star(canvas, at, star.magnitude, colour, sky_layer::stars);
        } else {
            // The brighter of two stars in a cell keeps it (brighter come first in no order, so compare).
            const std::uint8_t glyph = star_fallback_glyph(star.magnitude);
            // Reads back what an earlier star left, so this comes before the bodies are marked.
            // Glyphs are compared, not magnitudes: '*' stays whatever comes, '+' stays against
            // '.', and otherwise the later star takes the cell.
            const DotCanvas::ShownCell there = canvas.shown(at.column, at.row, false);
            const bool brighter_there = !there.empty && there.set == glyphs_cp437 &&
                                        (there.code == '*' || (there.code == '+' && glyph == '.'));
            if (!brighter_there) canvas.mark(at.column, at.row, glyph, glyphs_cp437, colour, sky_layer::stars);
        }
        ++counts.stars;
    }
    for (const SkyMark& body : scene.bodies) {
        if (body.altitude < 0) continue;
        const DotAndCell at = dot_and_cell(project_horizon(disc, body.altitude, body.azimuth));
        canvas.mark(at.column, at.row, body.code, body.set, body.colour, sky_layer::bodies);
    }
    if (scene.has_target && scene.target.altitude >= 0) {
        const DotAndCell at = dot_and_cell(project_horizon(disc, scene.target.altitude, scene.target.azimuth));
        canvas.mark(at.column, at.row, scene.target.code, scene.target.set, scene.target.colour, sky_layer::target);
    }
    return counts;
}

}  // namespace korvalis
