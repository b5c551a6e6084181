#pragma once
// The five rows of a big clock face, as text, to compare a screen with.
#include <string>

#include "console/big_digits.h"
#include "console/screen.h"

namespace korvalis::testing {

inline std::string rows_of(const Screen& screen, int row, int column) {
    std::string rows;
    for (int r = row; r < row + 5; ++r) rows += screen.row_text(r, column, 40) + "\n";
    return rows;
}

// The rows a clock text makes in big digits drawn from (row, column).
inline std::string big_rows(const std::string& clock_text, int row, int column) {
    Screen reference;
    reference.move_cursor(row, column);
    draw_big_time(reference, clock_text);
    return rows_of(reference, row, column);
}

}  // namespace korvalis::testing
