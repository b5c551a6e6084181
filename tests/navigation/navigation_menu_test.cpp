// The F10 menu and the UT offset of the computer's clock.
#include <gtest/gtest.h>

#include "console/colours.h"
#include "navigation_screen_harness.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

using testing::NavigationScreens;

// Drives the navigation menu through a scripted terminal and checks what it showed and what it
// left in the program state. Each test queues key batches, then calls navigation, which takes one
// batch at each wait while the harness keeps a copy of the screen in waits. All keys must
// therefore be queued before the call, and waits.front() is the menu as first drawn. Google Test
// builds a new fixture for each test, so no keys or state carry over.
class Menu : public ::testing::Test {
protected:
    NavigationScreens n;
};

TEST_F(Menu, WithTheOffsetSetOffersEveryFunction) {
    n.state.clock_ut_offset_seconds = -18000;
    n.then_return();
    navigation(n.context, 0);
    const Screen& s = n.waits.front();
    EXPECT_EQ(s.row_text(5, 3, 35), "Navigation functions available are:");
    EXPECT_EQ(s.cell(5, 3).foreground, colour::yellow);
    EXPECT_EQ(s.row_text(7, 8, 33), "F1 = Show current NAVIGATION DATA");
    EXPECT_EQ(s.row_text(8, 8, 32), "F2 = Set current NAVIGATION DATA");
    EXPECT_EQ(s.row_text(9, 8, 33), "F3 = Set current DESTINATION DATA");
    EXPECT_EQ(s.row_text(10, 8, 32), "F4 = Set current STAR SIGHT DATA");
    EXPECT_EQ(s.row_text(11, 8, 33), "F5 = Select USNO Navigation Stars");
    EXPECT_EQ(s.row_text(13, 7, 38), "F10 = Set Computer UT TIME ZONE OFFSET");
    EXPECT_EQ(s.row_text(15, 3, 43), "Select function or press RETURN to cancel: ");
    EXPECT_EQ(n.state.navigation_state, 0);
}

TEST_F(Menu, WithoutTheOffsetSaysHowToSetIt) {
    n.then_return();
    navigation(n.context, 0);
    const Screen& s = n.waits.front();
    // Without an offset F5 moves up from row 11 to row 8, and the notice takes the rows below it.
    EXPECT_EQ(s.row_text(8, 8, 33), "F5 = Select USNO Navigation Stars");
    EXPECT_EQ(s.row_text(9, 8, 40), "Before using other NAVIGATION functions,");
    EXPECT_EQ(s.cell(9, 8).foreground, colour::yellow);
    EXPECT_EQ(s.row_text(10, 8, 37), "you must set a UT OFFSET with F10 (it");
    EXPECT_EQ(s.row_text(11, 8, 40), "moves no clock: the computer keeps UTC).");
}

TEST_F(Menu, FunctionsThatNeedTheOffsetShowCaution61AndTheMenuAgain) {
    for (int key : {scan::f2, scan::f3, scan::f4}) {
        // Batches and kept screens pile up in a harness, so each key needs its own for the indices
        // below to hold.
        NavigationScreens m;
        m.then_scan(key);
        m.then_return();  // closes the caution
        m.then_return();  // leaves the menu
        navigation(m.context, 0);
        // The three waits are the menu, the caution and the menu again; the assertion stops the
        // test before waits[2] could be read out of range.
        ASSERT_EQ(m.waits.size(), 3u);
        EXPECT_TRUE(m.ever_showed("Must set UT ZONE OFFSET"));
        EXPECT_EQ(m.waits[2].row_text(5, 3, 35), "Navigation functions available are:");
        EXPECT_EQ(m.state.navigation_state, 0);
    }
}

TEST_F(Menu, F2WithTheOffsetAsksForTheDataAndOrdinaryKeysLeave) {
    // Zero counts as an offset that is set, so F2 gets past the caution.
    n.state.clock_ut_offset_seconds = 0;
    n.then_scan(scan::f2);
    navigation(n.context, 0);
    EXPECT_EQ(n.state.navigation_state, 1);

    NavigationScreens m;
    m.then_type("x", false);
    navigation(m.context, 0);
    EXPECT_EQ(m.waits.size(), 1u);
}

TEST_F(Menu, OtherExtendedKeysRingTheBell) {
    n.then_scan(scan::f7);
    n.then_return();
    navigation(n.context, 0);
    // A bell may still be pending on the screen or already have reached the terminal; the sum
    // counts it either way.
    EXPECT_EQ(n.screen.pending_bells() + n.terminal.bells(), 1);
}

struct OffsetCase {
    const char* typed;
    // In seconds, where 100000 stands for a disabled offset.
    long stored;
};

class OffsetEntry : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetEntry, KeepsOffsetsWithinHalfADayAndGoesBackToTheMenu) {
    NavigationScreens n;
    // Starts nonzero so that the check for 0.0 shows the correction being cleared, for refused
    // entries too.
    n.state.zone_correction = 1.0;
    n.then_scan(scan::f10);
    n.then_type(GetParam().typed);
    n.then_return();  // the menu again
    navigation(n.context, 0);
    EXPECT_EQ(n.state.clock_ut_offset_seconds, GetParam().stored);
    EXPECT_EQ(n.state.zone_correction, 0.0);
    EXPECT_EQ(n.waits.back().row_text(5, 3, 35), "Navigation functions available are:");
}

// Hours become seconds, so 5.5 gives 5.5 x 3600 = 19800. The range takes in 12 but not -12, and
// 1e999, too large for a double, also leaves the offset disabled.
INSTANTIATE_TEST_SUITE_P(Hours, OffsetEntry,
                         ::testing::Values(OffsetCase{"12", 43200}, OffsetCase{"-12", 100000},
                                           OffsetCase{"13", 100000}, OffsetCase{"-5", -18000},
                                           OffsetCase{"5.5", 19800}, OffsetCase{"1e999", 100000}),
                         [](const auto& tested) {
                             return testing::case_name(std::string("typed ") + tested.param.typed);
                         });

TEST_F(Menu, OffsetScreenShowsTheOffsetOrDisabled) {
    n.then_scan(scan::f10);
    n.then_return();
    navigation(n.context, 0);
    // waits[0] is the menu, so waits[1] is the offset screen that F10 opened.
    EXPECT_EQ(n.waits[1].row_text(13, 3, 36), "The current UT OFFSET is: (disabled)");
    EXPECT_EQ(n.waits[1].row_text(15, 3, 35), "Enter UT TIME ZONE OFFSET (hours): ");
    EXPECT_EQ(n.waits[1].row_text(5, 3, 40), "The computer's clock keeps UTC; KORVALIS");

    NavigationScreens m;
    m.state.clock_ut_offset_seconds = -18000;
    m.then_scan(scan::f10);
    m.then_return();
    navigation(m.context, 0);
    EXPECT_EQ(m.waits[1].row_text(13, 3, 38), "The current UT OFFSET is:  -5.00 hours");
    EXPECT_EQ(m.state.clock_ut_offset_seconds, -18000);  // RETURN changes nothing
}

TEST_F(Menu, StarTakesTheZoneOffsetOfTheClocks) {
    n.state.zone_offset_seconds = 3600;
    n.then_scan(scan::f10);
    // No RETURN follows the star: the single key is enough, and the zone's 3600 seconds are stored
    // unchanged.
    n.then_type("*", false);
    n.then_return();
    navigation(n.context, 0);
    EXPECT_EQ(n.state.clock_ut_offset_seconds, 3600);
}

TEST_F(Menu, SpaceDisablesTheOffsetAndWhenAlreadyDisabledNavigationToo) {
    n.state.clock_ut_offset_seconds = 0;
    n.then_scan(scan::f10);
    n.then_type(" ", false);
    navigation(n.context, 0);
    EXPECT_EQ(n.state.clock_ut_offset_seconds, 100000);
    EXPECT_EQ(n.state.navigation_state, 0);

    // A new harness starts with the offset disabled, so here the space meets the second case.
    NavigationScreens m;
    m.then_scan(scan::f10);
    m.then_type(" ", false);
    navigation(m.context, 0);
    EXPECT_EQ(m.state.clock_ut_offset_seconds, 100000);
    EXPECT_EQ(m.state.navigation_state, -1);  // the observer goes back on the fix
}

}  // namespace
}  // namespace korvalis
