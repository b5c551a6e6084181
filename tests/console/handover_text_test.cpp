// What the terminal shows while an outside program has it: the last screen's
// rows that hold something, with their colour, in the terminal's character set.
#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/handover_text.h"

namespace korvalis {
namespace {

TEST(HandoverRows, TheCommandInterpretersPromptIsKeptInLightRed) {
    Screen screen;
    screen.set_colours(colour::white, colour::black);
    screen.clear();
    screen.set_colours(colour::light_red, colour::black);
    screen.print("Enter exit to return to KORVALIS", true);
    const auto rows = handover_rows(screen, true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].row, 1);
    EXPECT_EQ(rows[0].text, "Enter exit to return to KORVALIS");
    EXPECT_EQ(rows[0].foreground, screen.cell(1, 1).foreground & 15);
    EXPECT_NE(rows[0].foreground, screen.cell(2, 1).foreground & 15);
}

TEST(HandoverRows, GlyphsFollowTheCharacterSetAndBlankRowsAreLeftOut) {
    Screen screen;
    screen.clear();
    screen.move_cursor(3, 5);
    screen.print("38°55'", false);
    const auto unicode = handover_rows(screen, true);
    const auto ascii = handover_rows(screen, false);
    ASSERT_EQ(unicode.size(), 1u);
    ASSERT_EQ(ascii.size(), 1u);
    EXPECT_EQ(unicode[0].row, 3);
    EXPECT_EQ(unicode[0].text, "    38°55'");
    EXPECT_EQ(ascii[0].text, "    38o55'");
}

}  // namespace
}  // namespace korvalis
