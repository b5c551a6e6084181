#pragma once
// A picture of braille dots, 2 x 4 to a cell, that knows nothing of what it
// shows: dots and whole-cell marks (a letter, a sign) in named colours, each
// on a layer, so what is drawn later on a lower layer never covers what is on
// a higher one. Dots count from (0, 0) at the top left; cells from (0, 0).
#include <cstdint>
#include <vector>

#include "console/screen.h"

namespace korvalis {

class DotCanvas {
public:
    DotCanvas(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int dot_width() const { return columns_ * 2; }
    int dot_height() const { return rows_ * 4; }

    // One dot; a dot outside the canvas is dropped. The cell takes the colour
    // of the highest layer that put a dot in it.
    void plot(int x, int y, int colour, int layer);
    // A straight run of dots from one dot to another, every `step`-th dot
    // (2 or 3 for a faint line), both ends included when the step allows.
    void line(int x0, int y0, int x1, int y1, int colour, int layer, int step = 1);
    // A glyph that fills the cell (cp437, a braille pattern or a sign), shown
    // in place of the cell's dots unless dots of a higher layer are there.
    void mark(int column, int row, std::uint8_t code, GlyphSet set, int colour, int layer);
    // The cell's background (named colour 0-7), for bands behind the picture.
    void shade(int column, int row, int background);

    bool dot(int x, int y) const;
    // The braille pattern of a cell's dots (bit i is braille dot i + 1).
    std::uint8_t dots_of(int column, int row) const;

    struct ShownCell {
        std::uint8_t code = 0;
        GlyphSet set = glyphs_braille;
        int colour = 7;
        int background = 0;
        bool empty = true;  // nothing drawn: the cell shows as it was
    };
    // What the cell shows: its mark, else its dots as braille (or, without
    // braille, a middle dot for any dots: the documented fallback).
    ShownCell shown(int column, int row, bool braille) const;

private:
    struct CellState {
        std::uint8_t dots = 0;
        std::int8_t dot_layer = -1;
        std::uint8_t dot_colour = 7;
        std::int8_t mark_layer = -1;
        std::uint8_t mark_code = 0;
        GlyphSet mark_set = glyphs_cp437;
        std::uint8_t mark_colour = 7;
        std::int8_t background = -1;
    };
    CellState* at(int column, int row);
    const CellState* at(int column, int row) const;

    int columns_, rows_;
    std::vector<CellState> cells_;
};

// The canvas on the Screen with its top-left cell at (top, left), in the
// screen's colour scheme; cells with nothing drawn are blanked in the
// background given.
void draw_canvas(Screen& screen, const DotCanvas& canvas, int top, int left, bool braille, int background = 0);

class CellGrid;
// The same into a full-screen grid (colours mapped through `scheme`).
void draw_canvas(CellGrid& grid, const DotCanvas& canvas, const ColourScheme& scheme, bool braille);

}  // namespace korvalis
