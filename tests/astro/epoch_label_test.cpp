/*
 * Checks that an epoch label joins the kind's letter to the year with one decimal, and that
 * printing it uses the cursor and colours already set on the screen.
 */
#include "astro/epoch_label.h"

#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/screen.h"

namespace korvalis {
namespace {

TEST(EpochLabel, NamesTheKindAndTheYear) {
    EXPECT_EQ(epoch_label_text(2451545.0, "J"), "J2000.0");
    // Any kind but "B" is Julian, shown with its own letter.
    EXPECT_EQ(epoch_label_text(2451545.0, "X"), "X2000.0");
    EXPECT_EQ(epoch_label_text(2433282.4235, "B"), "B1950.0");
    EXPECT_EQ(epoch_label_text(2415020.31352, "B"), "B1900.0");
}

TEST(EpochLabel, PrintsAtTheCursorInTheCurrentColours) {
    Screen screen;
    screen.set_colours(colour::yellow, colour::blue);
    screen.move_cursor(11, 32);
    print_epoch_label(screen, 2451545.0, "J");
    EXPECT_EQ(screen.row_text(11, 32, 7), "J2000.0");
    EXPECT_EQ(screen.cell(11, 32).foreground, colour::yellow);
    EXPECT_EQ(screen.cell(11, 38).background, colour::blue);
    // The label fills columns 32 to 38, so blanks at 31 and 39 show that nothing was written
    // beyond it.
    EXPECT_EQ(screen.row_text(11, 31, 1), " ");
    EXPECT_EQ(screen.row_text(11, 39, 1), " ");
}

}  // namespace
}  // namespace korvalis
