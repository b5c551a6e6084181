// The dot canvas: braille dots by position, layers, marks, faint lines, and
// what reaches the Screen with and without braille.
#include <gtest/gtest.h>

#include "console/cell_glyph.h"
#include "console/cell_grid.h"
#include "pictures/dot_canvas.h"

namespace korvalis {
namespace {

TEST(DotCanvas, EachDotIsItsBrailleBit) {
    // Braille numbers the left column 1, 2, 3, 7 and the right 4, 5, 6, 8 (U+2800 + bits).
    struct Case { int x, y; std::uint8_t bit; };
    for (const Case c : {Case{0, 0, 0x01}, Case{0, 1, 0x02}, Case{0, 2, 0x04}, Case{0, 3, 0x40},
                         Case{1, 0, 0x08}, Case{1, 1, 0x10}, Case{1, 2, 0x20}, Case{1, 3, 0x80}}) {
        DotCanvas canvas(3, 2);
        canvas.plot(c.x + 2, c.y + 4, colour::white, 0);  // in cell (1, 1)
        EXPECT_EQ(canvas.dots_of(1, 1), c.bit) << c.x << "," << c.y;
        EXPECT_EQ(canvas.dots_of(0, 0), 0);
        EXPECT_TRUE(canvas.dot(c.x + 2, c.y + 4));
    }
}

TEST(DotCanvas, DotsOutsideAreDropped) {
    DotCanvas canvas(2, 1);
    canvas.plot(-1, 0, colour::white, 0);
    canvas.plot(4, 0, colour::white, 0);
    canvas.plot(0, 4, colour::white, 0);
    EXPECT_EQ(canvas.dots_of(0, 0) | canvas.dots_of(1, 0), 0);
}

TEST(DotCanvas, TheHighestLayerColoursTheCell) {
    DotCanvas canvas(1, 1);
    canvas.plot(0, 0, colour::yellow, 3);
    canvas.plot(1, 1, colour::blue, 1);
    const DotCanvas::ShownCell cell = canvas.shown(0, 0, true);
    EXPECT_EQ(cell.code, 0x11);
    EXPECT_EQ(cell.set, glyphs_braille);
    EXPECT_EQ(cell.colour, colour::yellow);
}

TEST(DotCanvas, AMarkCoversLowerDotsButNotHigherOnes) {
    DotCanvas canvas(2, 1);
    canvas.plot(0, 0, colour::blue, 1);
    canvas.mark(0, 0, 'J', glyphs_cp437, colour::brown, 4);
    canvas.mark(1, 0, 'S', glyphs_cp437, colour::yellow, 2);
    canvas.plot(2, 0, colour::white, 3);
    EXPECT_EQ(canvas.shown(0, 0, true).code, 'J');
    EXPECT_EQ(canvas.shown(0, 0, true).set, glyphs_cp437);
    EXPECT_EQ(canvas.shown(1, 0, true).set, glyphs_braille);
    // A later mark of a lower layer leaves the cell as it is.
    canvas.mark(0, 0, 'x', glyphs_cp437, colour::white, 1);
    EXPECT_EQ(canvas.shown(0, 0, true).code, 'J');
}

TEST(DotCanvas, AFaintLineKeepsEveryOtherDot) {
    DotCanvas canvas(4, 1);
    canvas.line(0, 0, 7, 0, colour::blue, 1, 2);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(canvas.dot(x, 0), x % 2 == 0) << x;
    DotCanvas full(1, 1);
    full.line(1, 3, 0, 0, colour::blue, 1);  // steep, drawn backwards: both ends and a dot a row
    for (int y = 0; y < 4; ++y) EXPECT_TRUE(full.dot(0, y) || full.dot(1, y)) << y;
    EXPECT_TRUE(full.dot(0, 0));
    EXPECT_TRUE(full.dot(1, 3));
}

TEST(DotCanvas, OnTheScreenAsBrailleOrAsTheFallback) {
    DotCanvas canvas(3, 1);
    canvas.plot(0, 0, colour::bright_white, 0);
    canvas.plot(1, 3, colour::bright_white, 0);
    canvas.mark(2, 0, sign_target, glyphs_sign, colour::light_magenta, 5);
    Screen screen;
    screen.set_colours(colour::white, colour::black);
    screen.move_cursor(5, 10);
    screen.print("abc");
    draw_canvas(screen, canvas, 5, 10, true);
    EXPECT_EQ(screen.row_text(5, 10, 3), "\u2881 \u2295");  // dots 1 and 8, a blank, the sign
    EXPECT_EQ(screen.cell(5, 10).set, glyphs_braille);
    EXPECT_EQ(screen.cell(5, 10).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(5, 12).foreground, colour::light_magenta);
    EXPECT_EQ(screen.row_bytes(5, 10, 3), "? ?");

    draw_canvas(screen, canvas, 5, 10, false);
    EXPECT_EQ(screen.row_text(5, 10, 2), "\u00b7 ");  // cp437 250, the middle dot
    EXPECT_EQ(screen.cell(5, 10).set, glyphs_cp437);
}

TEST(DotCanvas, IntoAFullScreenGrid) {
    DotCanvas canvas(3, 2);
    canvas.plot(5, 7, colour::yellow, 0);
    canvas.shade(0, 0, colour::blue);
    CellGrid grid(2, 3);
    draw_canvas(grid, canvas, build_colour_scheme(mono), true);
    EXPECT_EQ(grid.row_text(2, 3, 1), "\u2880");
    EXPECT_EQ(grid.cell(2, 3).foreground, 15);  // yellow is a bright shade: 15 in the monochrome scheme
    EXPECT_EQ(grid.cell(1, 1).background, 0);   // the monochrome scheme has no backgrounds
    draw_canvas(grid, canvas, build_colour_scheme(color), true);
    EXPECT_EQ(grid.cell(1, 1).background, colour::blue);
}

}  // namespace
}  // namespace korvalis
