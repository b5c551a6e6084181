/*
 * Holds a screen's cells row by row in one vector, addressed from row 1 and column 1.
 */
#include "console/cell_grid.h"

#include <algorithm>

#include "console/cell_glyph.h"
#include "console/cp437.h"

namespace korvalis {

CellGrid::CellGrid(int rows, int columns)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

const Cell& CellGrid::cell(int row, int column) const {
    // Reads outside the grid share this default cell, so callers need no bounds check; writes
    // outside are dropped.
    static const Cell outside{};
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return outside;
    // In an 80-column grid, row 2 column 3 is index 80 + 2 = 82.
    return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column - 1)];
}

void CellGrid::set(int row, int column, const Cell& cell) {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return;
    cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column - 1)] = cell;
}

std::string CellGrid::row_text(int row, int column, int length) const {
    std::string out;
    // Stops at the right edge, so the text can be shorter than asked.
    for (int c = column; c < column + length && c <= columns_; ++c) out += utf8_encode(unicode_of(cell(row, c)));
    return out;
}

}  // namespace korvalis
