#pragma once
// A grid of cells of any size: what a full-screen picture is drawn into when
// the terminal is larger than the 80 x 25 Screen. Rows and columns count from 1.
#include <vector>

#include "console/screen.h"

namespace korvalis {

class CellGrid {
public:
    CellGrid(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // A cell outside the grid reads as a blank and is never written.
    const Cell& cell(int row, int column) const;
    void set(int row, int column, const Cell& cell);
    // The run of cells as UTF-8 (tests read the picture this way).
    std::string row_text(int row, int column, int length) const;

    bool operator==(const CellGrid&) const = default;

private:
    int rows_, columns_;
    std::vector<Cell> cells_;
};

}  // namespace korvalis
