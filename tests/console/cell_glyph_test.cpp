// What a cell shows in each glyph set, on a Unicode terminal and where only
// ASCII can be shown; the Screen's texts of such cells.
#include <gtest/gtest.h>

#include "console/cell_glyph.h"
#include "console/cp437.h"
#include "console/handover_text.h"
#include "console/screen.h"

namespace korvalis {
namespace {

TEST(CellGlyph, EachSetHasItsCharacters) {
    struct Case { Cell cell; char32_t unicode; char ascii; };
    const Case cases[] = {
        {{'A', 7, 0, glyphs_cp437}, U'A', 'A'},
        {{219, 7, 0, glyphs_cp437}, U'\u2588', '#'},
        {{0x00, 7, 0, glyphs_braille}, U'\u2800', ' '},
        {{0x01, 7, 0, glyphs_braille}, U'\u2801', '.'},
        {{0x09, 7, 0, glyphs_braille}, U'\u2809', '.'},
        {{0x1B, 7, 0, glyphs_braille}, U'\u281b', ':'},
        {{0xFF, 7, 0, glyphs_braille}, U'\u28ff', '#'},
        {{sign_target, 7, 0, glyphs_sign}, U'\u2295', '+'},
        {{200, 7, 0, glyphs_sign}, U'?', '+'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unicode_of(c.cell), c.unicode) << int(c.cell.ch) << " in set " << int(c.cell.set);
        EXPECT_EQ(ascii_of(c.cell), c.ascii) << int(c.cell.ch) << " in set " << int(c.cell.set);
    }
    EXPECT_EQ(ascii_stand_in(219), '#');  // the cp437 stand-in the table above takes
}

TEST(CellGlyph, TheScreenKeepsTheSetAndComparesIt) {
    Screen a, b;
    a.put_glyph(3, 4, 0x41, glyphs_braille);
    b.put(3, 4, 0x41);
    EXPECT_FALSE(a == b);  // the same byte in another set is another glyph
    EXPECT_EQ(a.row_text(3, 4, 1), "\u2841");
    EXPECT_EQ(b.row_text(3, 4, 1), "A");
    EXPECT_EQ(a.row_bytes(3, 4, 1), "?");
    // Printing text over a picture cell makes it a cp437 cell again.
    a.move_cursor(3, 4);
    a.print("A");
    EXPECT_TRUE(a == b);
}

TEST(CellGlyph, TheHandedOverScreenShowsPictureCells) {
    Screen screen;
    screen.put_glyph(2, 1, 0x47, glyphs_braille);
    screen.put_glyph(2, 2, sign_target, glyphs_sign);
    const std::vector<HandoverRow> unicode = handover_rows(screen, true);
    ASSERT_EQ(unicode.size(), 1u);
    EXPECT_EQ(unicode[0].text, "\u2847\u2295");
    const std::vector<HandoverRow> ascii = handover_rows(screen, false);
    ASSERT_EQ(ascii.size(), 1u);
    EXPECT_EQ(ascii[0].text, ":+");
}

}  // namespace
}  // namespace korvalis
