/*
 * Turns a screen into lines of plain text, one for each row that shows something, by finding the
 * row's first and last non-blank cells and encoding everything up to the last.
 */
#include "console/handover_text.h"

#include "console/cell_glyph.h"
#include "console/cp437.h"

namespace korvalis {

std::vector<HandoverRow> handover_rows(const Screen& screen, bool unicode) {
    std::vector<HandoverRow> rows;
    for (int row = 1; row <= screen_rows; ++row) {
        int last = 0;
        int first = 0;
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            // Only cp437 cells can count as blank; in the other sets these values are a pattern or
            // sign number.
            if (cell.set == glyphs_cp437 && (cell.ch == ' ' || cell.ch == 0)) continue;
            if (first == 0) first = column;
            last = column;
        }
        if (last == 0) continue;
        HandoverRow shown{row, screen.cell(row, first).foreground & 15, {}};
        // Starts at column 1, not at first, so indented text keeps its place.
        for (int column = 1; column <= last; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (unicode)
                shown.text += utf8_encode(cell.set == glyphs_cp437 && cell.ch == 0 ? U' ' : unicode_of(cell));
            else
                shown.text += ascii_of(cell);
        }
        rows.push_back(std::move(shown));
    }
    return rows;
}

}  // namespace korvalis
