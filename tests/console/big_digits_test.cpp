/*
 * Checks large characters, five rows high, that are drawn at the cursor of a Screen and move it
 * right for the next one. The DrawGlyph tests compare single glyphs with a table of shapes, cell
 * by cell. The time and angle tests build their expected screen with the same draw_glyph, so they
 * prove which glyphs are chosen and where they stand, not how they look. A wrong shape therefore
 * shows up only in the DrawGlyph tests.
 */
#include "console/big_digits.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/text_forms.h"

namespace korvalis {
namespace {

// One glyph as it must appear. The rows are UTF-8, so their width has to be counted in cells, not
// bytes. The advance is one more than the width, which leaves a free column before the next glyph:
// 5 + 1 = 6 for a digit, 1 + 1 = 2 for a colon.
struct GlyphShape {
    int code;
    std::array<const char*, 5> rows;
    int advance;
};

// The glyph set as the clock face is designed (rows top to bottom).
const GlyphShape shapes[] = {
    {0, {"╔═══╗", "║   ║", "║   ║", "║   ║", "╚═══╝"}, 6},
    {1, {" ╒╗  ", "  ║  ", "  ║  ", "  ║  ", "╘═╩═╛"}, 6},
    {2, {"╒═══╗", "    ║", "╔═══╝", "║    ", "╚═══╛"}, 6},
    {3, {"╒═══╗", "    ║", " ╞══╣", "    ║", "╘═══╝"}, 6},
    {4, {"╔╕ ╔╕", "║  ║ ", "╚══╬╡", "   ║ ", "   ╨ "}, 6},
    {5, {"╔═══╕", "║    ", "╚═══╗", "    ║", "╘═══╝"}, 6},
    {6, {"╔╕   ", "║    ", "╠═══╗", "║   ║", "╚═══╝"}, 6},
    {7, {"╒═══╗", "    ║", "    ║", "    ║", "    ╨"}, 6},
    {8, {"╔═══╗", "║   ║", "╠═══╣", "║   ║", "╚═══╝"}, 6},
    {9, {"╔═══╗", "║   ║", "╚═══╣", "    ║", "    ╨"}, 6},
    {glyph::colon, {" ", "■", " ", "■", " "}, 2},
    {glyph::decimal_point, {" ", " ", " ", " ", "■"}, 2},
    {glyph::degree_sign, {"o", " ", " ", " ", " "}, 2},
    {glyph::minute_mark, {"■", " ", " ", " ", " "}, 2},
    {glyph::second_mark, {"\"", " ", " ", " ", " "}, 2},
    {glyph::blank, {"     ", "     ", "     ", "     ", "     "}, 6},
    {glyph::minus, {"     ", "     ", "╒═══╛", "     ", "     "}, 6},
};

// A screen that is not blank, so that a glyph's blanks must be drawn.
Screen dotted_screen() {
    // With dots in each cell, a blank that was skipped instead of drawn leaves a dot behind, and
    // so does a cell the glyph must not touch.
    Screen screen;
    for (int r = 1; r <= screen_rows; ++r)
        for (int c = 1; c <= screen_columns; ++c) screen.put(r, c, '.');
    return screen;
}

// cp437 gives one byte per character, so the size of its result is the width on the screen. A
// frame character takes three bytes in UTF-8 and would be counted three times otherwise.
int columns_of(const char* utf8) { return static_cast<int>(cp437(utf8).size()); }

TEST(DrawGlyph, DrawsEachGlyphAsTabledAndAdvances) {
    for (const GlyphShape& g : shapes) {
        // A fresh screen for each glyph keeps the remains of the previous one out of the checks.
        Screen screen = dotted_screen();
        screen.move_cursor(10, 20);
        draw_glyph(screen, g.code);
        for (int r = 0; r < 5; ++r) {
            const int width = columns_of(g.rows[static_cast<std::size_t>(r)]);
            EXPECT_EQ(screen.row_text(10 + r, 20, width), g.rows[static_cast<std::size_t>(r)]) << "glyph " << g.code << " row " << r + 1;
            // The column right after the glyph belongs to the gap and must keep its dot. For a
            // digit at column 20 that is column 25.
            EXPECT_EQ(screen.row_text(10 + r, 20 + width, 1), ".") << "glyph " << g.code << " spills right on row " << r + 1;
        }
        // Rows 9 and 15 lie just above and below the five rows 10 to 14 and must stay untouched.
        EXPECT_EQ(screen.row_text(9, 20, 5), ".....") << "glyph " << g.code;
        EXPECT_EQ(screen.row_text(15, 20, 5), ".....") << "glyph " << g.code;
        EXPECT_EQ(screen.cursor_row(), 10) << "glyph " << g.code;
        EXPECT_EQ(screen.cursor_column(), 20 + g.advance) << "glyph " << g.code;
    }
}

// This glyph is 7 columns wide but still advances by 6. Drawn at column 20 it covers 19 to 25: one
// column to the left of the cursor, and the one a digit would leave free on its right. A number
// with a joined minus thus takes no more room than one without.
TEST(DrawGlyph, MinusJoinedToOneStartsOneColumnLeftAndIsSevenWide) {
    Screen screen = dotted_screen();
    screen.move_cursor(10, 20);
    draw_glyph(screen, glyph::minus_one);
    const std::array<const char*, 5> rows = {"   ╒╗  ", "    ║  ", "╒══╛║  ", "    ║  ", "  ╘═╩═╛"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(screen.row_text(10 + r, 19, 7), rows[static_cast<std::size_t>(r)]) << "row " << r + 1;
        EXPECT_EQ(screen.row_text(10 + r, 18, 1), ".");
        EXPECT_EQ(screen.row_text(10 + r, 26, 1), ".");
    }
    EXPECT_EQ(screen.cursor_row(), 10);
    EXPECT_EQ(screen.cursor_column(), 26);
}

// From column 1 the glyph would begin at column 0, which does not exist. That column is dropped
// and the rest stays in place, not shifted right, so the cursor still ends at 1 + 6 = 7.
TEST(DrawGlyph, MinusJoinedToOneAtTheLeftEdgeLosesOnlyItsFirstColumn) {
    Screen screen;
    screen.move_cursor(1, 1);
    draw_glyph(screen, glyph::minus_one);
    EXPECT_EQ(screen.row_text(5, 1, 6), " ╘═╩═╛");
    EXPECT_EQ(screen.cursor_column(), 7);
}

TEST(DrawGlyph, AnUnknownCodeDrawsNothingAndStays) {
    for (int code : {-1, 18, 99}) {
        Screen screen = dotted_screen();
        // The copy is taken before the cursor moves and must still compare equal afterwards:
        // comparing screens ignores the cursor, so its column is checked separately.
        const Screen before = screen;
        screen.move_cursor(10, 20);
        draw_glyph(screen, code);
        EXPECT_TRUE(screen == before) << code;
        EXPECT_EQ(screen.cursor_column(), 20) << code;
    }
}

TEST(DrawGlyph, UsesTheCurrentColours) {
    Screen screen;
    screen.set_colours(colour::bright_white, colour::blue);
    screen.move_cursor(3, 3);
    draw_glyph(screen, 8);
    // Cell (5, 5) is the middle of the crossbar of the 8. It is compared with the screen's current
    // colours, which holds whatever a colour scheme makes of the named ones.
    EXPECT_EQ(screen.cell(5, 5).foreground, screen.current_foreground());
    EXPECT_EQ(screen.cell(5, 5).background, screen.current_background());
    EXPECT_EQ(screen.cell(4, 4).background, screen.current_background());  // a blank inside the glyph
}

// The screen the glyphs of `codes` make when drawn one after another.
Screen drawn_in_turn(const std::vector<int>& codes, int row, int column) {
    // The cursor is placed once; after that each glyph starts where the advance of the one before
    // it left off.
    Screen screen;
    screen.move_cursor(row, column);
    for (int code : codes) draw_glyph(screen, code);
    return screen;
}

constexpr int big_blank = glyph::blank;

TEST(DrawBigTime, DrawsEightGlyphsFortyColumnsWide) {
    Screen screen;
    screen.move_cursor(8, 3);
    draw_big_time(screen, "07:05:09");
    const Screen expected = drawn_in_turn({0, 7, glyph::colon, 0, 5, glyph::colon, 0, 9}, 8, 3);
    EXPECT_TRUE(screen == expected) << screen.dump();
    // Six digits of 6 columns and two colons of 2 make 40.
    EXPECT_EQ(screen.cursor_column(), 3 + 40);
    EXPECT_EQ(screen.cursor_row(), 8);
}

TEST(DrawBigTime, ABlankCountsAsZeroAndAnEmptyTextDrawsNothing) {
    Screen screen;
    screen.move_cursor(8, 3);
    // 25509 seconds are 7 h 5 min 9 s. The picture must show 07, with a 0 glyph and not a gap in
    // front of the 7.
    draw_big_time(screen, time_of_day_text(7 * 3600 + 5 * 60 + 9, 0, 1, " "));
    EXPECT_TRUE(screen == drawn_in_turn({0, 7, glyph::colon, 0, 5, glyph::colon, 0, 9}, 8, 3));

    Screen empty;
    empty.move_cursor(8, 3);
    draw_big_time(empty, "");
    EXPECT_TRUE(empty == Screen());
    EXPECT_EQ(empty.cursor_column(), 3);
}

// One angle and the glyphs it must give. In these cases the degrees take three places of 6
// columns, filled with blanks on the left, so the point or degree sign stands in the same column
// for 7 and for -118.5.
struct AngleCase {
    const char* what;
    double degrees;
    bool unsigned_form;
    int option;
    std::vector<int> codes;
};

// The minus stands directly left of the first digit: in the second place for -5.25, in the first
// for -45.5. With three digits no place is left, so it joins the leading 1, as in -118.5. Rounding
// comes before the digits are split: 12.99999 at four decimals gives 13.0000, not 12 with an
// overflowing fraction.
TEST(DrawBigAngle, DrawsTheGlyphsOfEachForm) {
    const AngleCase cases[] = {
        {"longitude -118.5", -118.5, false, format_decimal_units,
         {glyph::minus_one, 1, 8, glyph::decimal_point, 5, 0, 0, 0, glyph::degree_sign}},
        {"longitude -5.25", -5.25, false, format_decimal_minutes,
         {big_blank, glyph::minus, 5, glyph::degree_sign, 1, 5, glyph::decimal_point, 0, 0, glyph::minute_mark}},
        {"latitude 33.75", 33.75, false, format_sexagesimal,
         {big_blank, 3, 3, glyph::degree_sign, 4, 5, glyph::minute_mark, 0, 0, glyph::second_mark}},
        {"signed 99.7", 99.7, false, format_decimal_units,
         {big_blank, 9, 9, glyph::decimal_point, 7, 0, 0, 0, glyph::degree_sign}},
        {"azimuth 205", 205, true, format_sexagesimal,
         {2, 0, 5, glyph::degree_sign, 0, 0, glyph::minute_mark, 0, 0, glyph::second_mark}},
        {"azimuth 5", 5, true, format_sexagesimal,
         {big_blank, big_blank, 5, glyph::degree_sign, 0, 0, glyph::minute_mark, 0, 0, glyph::second_mark}},
        {"azimuth 50", 50, true, format_decimal_units,
         {big_blank, 5, 0, glyph::decimal_point, 0, 0, 0, 0, glyph::degree_sign}},
        {"signed 150.5", 150.5, false, format_decimal_minutes,
         {1, 5, 0, glyph::degree_sign, 3, 0, glyph::decimal_point, 0, 0, glyph::minute_mark}},
        {"signed -45.5", -45.5, false, format_sexagesimal,
         {glyph::minus, 4, 5, glyph::degree_sign, 3, 0, glyph::minute_mark, 0, 0, glyph::second_mark}},
        {"signed 7", 7, false, format_sexagesimal,
         {big_blank, big_blank, 7, glyph::degree_sign, 0, 0, glyph::minute_mark, 0, 0, glyph::second_mark}},
        {"rounds up 12.99999", 12.99999, false, format_decimal_units,
         {big_blank, 1, 3, glyph::decimal_point, 0, 0, 0, 0, glyph::degree_sign}},
    };
    for (const AngleCase& c : cases) {
        Screen screen;
        screen.move_cursor(9, 4);
        draw_big_angle(screen, c.degrees, c.unsigned_form, c.option);
        const Screen expected = drawn_in_turn(c.codes, 9, 4);
        EXPECT_TRUE(screen == expected) << c.what << "\n" << screen.dump() << "\nexpected\n" << expected.dump();
        // Needed beside the screen comparison, which would not notice a wrong advance after the
        // last glyph.
        EXPECT_EQ(screen.cursor_column(), expected.cursor_column()) << c.what;
        EXPECT_EQ(screen.cursor_row(), 9) << c.what;
    }
}

TEST(DrawBigAngle, CursorMovesByEachGlyphsAdvance) {
    // blank, minus, 5, degree, 1, 5, point, 0, 0, minute: 6+6+6+2+6+6+2+6+6+2.
    Screen screen;
    screen.move_cursor(9, 4);
    draw_big_angle(screen, -5.25, false, format_decimal_minutes);
    EXPECT_EQ(screen.cursor_column(), 4 + 48);
}

}  // namespace
}  // namespace korvalis
