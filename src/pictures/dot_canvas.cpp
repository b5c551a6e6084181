/*
 * Gathers a picture cell by cell and settles what a cell shows at the end. plot, line, mark and
 * shade keep dots, a mark and a background side by side in the cell, found through at(), which
 * gives null off the canvas so that drawing there is dropped. shown() then weighs the mark's layer
 * against that of the dots, and the two draw_canvas functions copy its answer to a Screen or a
 * CellGrid. Between two dots or two marks of equal layer, the later call wins.
 */
#include "pictures/dot_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "console/cell_grid.h"

namespace korvalis {

namespace {
// Braille dots 1-3 and 7 run down the left column, 4-6 and 8 down the right.
constexpr std::uint8_t dot_bit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
constexpr std::uint8_t middle_dot = 250;  // cp437 ·
}  // namespace

DotCanvas::DotCanvas(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

DotCanvas::CellState* DotCanvas::at(int column, int row) {
    // Both coordinates are tested before the index is formed: column 24 of a 24-column canvas
    // would otherwise land on the first cell of the next row.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    return &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
}

const DotCanvas::CellState* DotCanvas::at(int column, int row) const {
    return const_cast<DotCanvas*>(this)->at(column, row);
}

void DotCanvas::plot(int x, int y, int colour, int layer) {
    // Negative dots must go before the division, which rounds towards zero: x = -1 would fall in
    // column 0, and -1 % 2 is -1, outside dot_bit.
    if (x < 0 || y < 0) return;
    CellState* cell = at(x / 2, y / 4);
    if (cell == nullptr) return;
    // Dot (5, 6) lies in cell column 2, row 1, as dot_bit[1][2] = 0x20. Dots add up whatever their
    // layer; the layer decides just the colour.
    cell->dots |= dot_bit[x % 2][y % 4];
    if (layer >= cell->dot_layer) {
        cell->dot_layer = static_cast<std::int8_t>(layer);
        cell->dot_colour = static_cast<std::uint8_t>(colour);
    }
}

void DotCanvas::line(int x0, int y0, int x1, int y1, int colour, int layer, int step) {
    // Bresenham's walk, counting the dots so a faint line keeps every step-th.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // From (0, 0) to (3, 1) dx is 3, dy is -1 and the error starts at 2, which gives the dots (0,
    // 0), (1, 0), (2, 1) and (3, 1).
    int error = dx + dy;
    const int every = std::max(step, 1);
    for (int count = 0;; ++count) {
        if (count % every == 0) plot(x0, y0, colour, layer);
        if (x0 == x1 && y0 == y1) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void DotCanvas::mark(int column, int row, std::uint8_t code, GlyphSet set, int colour, int layer) {
    CellState* cell = at(column, row);
    if (cell == nullptr || layer < cell->mark_layer) return;
    cell->mark_layer = static_cast<std::int8_t>(layer);
    cell->mark_code = code;
    cell->mark_set = set;
    cell->mark_colour = static_cast<std::uint8_t>(colour);
}

void DotCanvas::shade(int column, int row, int background) {
    // The mask keeps the colour in 0 to 7, so -1 stays free to mean a cell without a shade.
    if (CellState* cell = at(column, row)) cell->background = static_cast<std::int8_t>(background & 7);
}

bool DotCanvas::dot(int x, int y) const {
    if (x < 0 || y < 0) return false;
    const CellState* cell = at(x / 2, y / 4);
    return cell != nullptr && (cell->dots & dot_bit[x % 2][y % 4]) != 0;
}

std::uint8_t DotCanvas::dots_of(int column, int row) const {
    const CellState* cell = at(column, row);
    return cell == nullptr ? 0 : cell->dots;
}

DotCanvas::ShownCell DotCanvas::shown(int column, int row, bool braille) const {
    ShownCell out;
    const CellState* cell = at(column, row);
    if (cell == nullptr) return out;
    out.background = cell->background < 0 ? 0 : cell->background;
    // A mark wins a tie with the dots. The first test is needed because both layers start at -1,
    // and an untouched cell would otherwise count as marked.
    const bool has_mark = cell->mark_layer >= 0 && cell->mark_layer >= cell->dot_layer;
    if (has_mark) {
        out = {cell->mark_code, cell->mark_set, cell->mark_colour, out.background, false};
    } else if (cell->dots != 0) {
        out.code = braille ? cell->dots : middle_dot;
        out.set = braille ? glyphs_braille : glyphs_cp437;
        out.colour = cell->dot_colour;
        out.empty = false;
    } else if (cell->background >= 0) {
        // A shaded cell without dots or mark is a coloured space, not empty, or draw_canvas would
        // blank the band away.
        out.code = ' ';
        out.set = glyphs_cp437;
        out.empty = false;
    }
    return out;
}

void draw_canvas(Screen& screen, const DotCanvas& canvas, int top, int left, bool braille, int background) {
    const int kept_foreground = screen.current_foreground(), kept_background = screen.current_background();
    for (int row = 0; row < canvas.rows(); ++row) {
        for (int column = 0; column < canvas.columns(); ++column) {
            const DotCanvas::ShownCell cell = canvas.shown(column, row, braille);
            if (cell.empty) {
                screen.set_colours(colour::white, background);
                screen.put(top + row, left + column, ' ');
                continue;
            }
            screen.set_colours(cell.colour, cell.background);
            screen.put_glyph(top + row, left + column, cell.code, cell.set);
        }
    }
    screen.set_raw_colours(kept_foreground, kept_background);
}

void draw_canvas(CellGrid& grid, const DotCanvas& canvas, const ColourScheme& scheme, bool braille) {
    for (int row = 0; row < canvas.rows(); ++row) {
        for (int column = 0; column < canvas.columns(); ++column) {
            const DotCanvas::ShownCell cell = canvas.shown(column, row, braille);
            Cell out;
            out.foreground = static_cast<std::uint8_t>(scheme.map_foreground(cell.colour));
            out.background = static_cast<std::uint8_t>(scheme.map_background(cell.background));
            if (!cell.empty) {
                out.ch = cell.code;
                out.set = cell.set;
            }
            // Empty cells are written too, so the grid's earlier content is replaced. The grid
            // counts from 1, the canvas from 0.
            grid.set(row + 1, column + 1, out);
        }
    }
}

}  // namespace korvalis
