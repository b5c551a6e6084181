/*
 * Checks the 80 by 25 screen in memory and the cp437 conversion behind its text. Printing fills
 * cells from the cursor in the current colours and moves it on; a bell is counted instead of
 * taking a cell. Rows and columns count from 1.
 */
#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/screen.h"

namespace korvalis {
namespace {

TEST(Screen, PrintAdvancesTheCursorAndLineBreakGoesToColumnOne) {
    Screen screen;
    screen.move_cursor(3, 5);
    screen.print("abc");
    EXPECT_EQ(screen.cursor_column(), 8);
    screen.print("d", true);
    EXPECT_EQ(screen.cursor_row(), 4);
    EXPECT_EQ(screen.cursor_column(), 1);
    EXPECT_EQ(screen.row_text(3, 5, 4), "abcd");
}

TEST(Screen, TextWrapsAtColumn80AndStopsAtTheLastCell) {
    Screen screen;
    screen.move_cursor(1, 79);
    screen.print("xyz");
    EXPECT_EQ(screen.row_text(1, 79, 2), "xy");
    EXPECT_EQ(screen.row_text(2, 1, 1), "z");
    screen.move_cursor(25, 79);
    // Only "12" fits before the corner; the other four characters must neither overwrite it nor
    // scroll the screen.
    screen.print("123456");
    EXPECT_EQ(screen.row_text(25, 79, 2), "12");
    EXPECT_EQ(screen.row_text(24, 1, 4), "    ");
}

TEST(Screen, BellCharacterRingsInsteadOfPrinting) {
    Screen screen;
    screen.print("a\ab");
    EXPECT_EQ(screen.row_text(1, 1, 2), "ab");
    // take_bells returns the count and resets it, so each bell is reported once.
    EXPECT_EQ(screen.take_bells(), 1);
    EXPECT_EQ(screen.take_bells(), 0);
}

TEST(Screen, ClearUsesTheCurrentColours) {
    Screen screen;
    screen.set_colours(colour::yellow, colour::blue);
    screen.clear();
    EXPECT_EQ(screen.cell(25, 80).background, colour::blue);
    EXPECT_EQ(screen.cursor_row(), 1);
}

// Each character becomes one byte whatever its UTF-8 length, and one without a cp437 place, such
// as the euro sign, becomes "?". The arrows have codes below 32, where control codes usually
// stand.
TEST(Cp437, BoxDrawingDegreeAndArrowsRoundTrip) {
    const std::string bytes = cp437("║═╔°►↑↓■é");
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 186);
    EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 248);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 16);
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 24);
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 25);
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 254);
    EXPECT_EQ(utf8_from_cp437(bytes), "║═╔°►↑↓■é");
    EXPECT_EQ(cp437("€"), "?");
    // Going to Unicode and back must return the same byte, which also proves that no two of these
    // bytes share a character.
    for (int byte = 32; byte < 256; ++byte)
        EXPECT_EQ(static_cast<unsigned char>(cp437(utf8_encode(cp437_to_unicode(static_cast<std::uint8_t>(byte))))[0]), byte) << byte;
}

}  // namespace
}  // namespace korvalis
