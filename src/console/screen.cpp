/*
 * Keeps a grid of cells in memory with a cursor and a current colour pair. The colours are stamped
 * into each cell as it is written, so changing them later leaves earlier cells alone. Printing
 * moves the cursor, while the put functions write by position and leave it. Reads go through one
 * bounds-checked cell lookup, on which the row texts and the dump are built.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/cell_glyph.h"
#include "console/cp437.h"

namespace korvalis {

Screen::Screen() : scheme_(build_colour_scheme(color)) {}

void Screen::set_colours(int foreground, int background) {
    set_raw_colours(scheme_.map_foreground(foreground), scheme_.map_background(background));
}

void Screen::set_raw_colours(int foreground, int background) {
    // Masks rather than clamps, so values wrap: foreground 33 becomes 1 and background 8 becomes
    // 0.
    foreground_ = foreground & 31;
    background_ = background & 7;
}

void Screen::clear() {
    for (auto& line : cells_)
        line.fill(Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
    row_ = column_ = 1;
}

void Screen::move_cursor(int row, int column) {
    row_ = std::clamp(row, 1, screen_rows);
    column_ = std::clamp(column, 1, screen_columns);
}

void Screen::line_break() {
    column_ = 1;
    // On the last row the cursor only returns to column 1; nothing scrolls.
    if (row_ < screen_rows) ++row_;
}

void Screen::print_text(std::string_view text, bool with_line_break) {
    for (char c : text) {
        auto byte = static_cast<std::uint8_t>(c);
        if (byte == 7) { bell(); continue; }
        if (byte == '\n') { line_break(); continue; }
        // The wrap waits until another character needs a cell, so a newline right after column 80
        // moves down one row, not two.
        if (column_ > screen_columns) {
            if (row_ == screen_rows) break;  // the bottom-right corner is the last cell
            line_break();
        }
        cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] =
            Cell{byte, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
        ++column_;
    }
    // Text that ends by filling column 80 wraps here, so with_line_break then moves down a second
    // row. On the last row the cursor goes back to column 80 instead, since 81 is no cell.
    if (column_ > screen_columns && row_ < screen_rows) line_break();
    if (column_ > screen_columns) column_ = screen_columns;
    if (with_line_break) line_break();
}

void Screen::print(std::string_view utf8_text, bool with_line_break) { print_text(cp437(utf8_text), with_line_break); }

void Screen::print_spaces(int count) {
    if (count > 0) print_text(std::string(static_cast<std::size_t>(count), ' '));
}

void Screen::put(int row, int column, std::uint8_t ch) {
    if (row < 1 || row > screen_rows || column < 1 || column > screen_columns) return;
    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
        Cell{ch, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

void Screen::put_glyph(int row, int column, std::uint8_t code, GlyphSet set) {
    if (row < 1 || row > screen_rows || column < 1 || column > screen_columns) return;
    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
        Cell{code, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_), set};
}

int Screen::take_bells() {
    int bells = pending_bells_;
    pending_bells_ = 0;
    return bells;
}

const Cell& Screen::cell(int row, int column) const {
    // Static, so that a reference to it stays valid after the return.
    static const Cell outside{};
    if (row < 1 || row > screen_rows || column < 1 || column > screen_columns) return outside;
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::string Screen::row_bytes(int row, int column, int length) const {
    std::string out;
    // Stops at column 80, so the result can be shorter than length: 10 cells from column 75 give 6
    // bytes.
    for (int c = column; c < column + length && c <= screen_columns; ++c) {
        const Cell& one = cell(row, c);
        out.push_back(one.set == glyphs_cp437 ? static_cast<char>(one.ch) : '?');
    }
    return out;
}

std::string Screen::row_text(int row, int column, int length) const {
    std::string out;
    for (int c = column; c < column + length && c <= screen_columns; ++c) out += utf8_encode(unicode_of(cell(row, c)));
    return out;
}

std::string Screen::dump() const {
    std::string out;
    for (int r = 1; r <= screen_rows; ++r) {
        out += row_text(r, 1, screen_columns);
        out += '\n';
    }
    return out;
}

}  // namespace korvalis
