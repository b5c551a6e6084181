// The keys that change the Target and the table epoch, on a started program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/screen_calls.h"
#include "stars/star_table.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;

// Each test starts the program and hands keys straight to the dispatcher, without the main loop.
// Whatever a screen reads while a key is handled must therefore be queued on the terminal before
// that key is pressed, so the script in a test runs in the reverse of typing order.
class TrackingKeys : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        // A fatal failure here makes GoogleTest skip the test body, so the tests may rely on a
        // started program.
        ASSERT_TRUE(h.app.start_up({}));
    }
    Continuation press_scan(int code) { return h.app.dispatch_key(Key::extended(code)); }
    // Keys the next screen reads, each line ended by RETURN.
    void type(const std::string& text) {
        h.terminal.push_text(text);
        h.terminal.push_char(key_return);
    }
    int target() const { return h.state.targets.target.number; }

    AppHarness h;
};

struct StepCase {
    int from;
    int key;
    int to;
};

TEST_F(TrackingKeys, SteppingThroughTheTable) {
    // The table runs from 0 to 57. Page up adds 10 and lands on 0 once past the end, so 47 gives
    // 57 but 48 and 50 both give 0. Page down from 3 gives 50, which is 3 - 10 + 57; a plain
    // remainder by 58 would give 51.
    const StepCase cases[] = {
        {3, scan::page_down, 50}, {50, scan::page_up, 0}, {57, scan::up, 0},    {0, scan::down, 57},
        {12, scan::up, 13},       {12, scan::down, 11},   {47, scan::page_up, 57}, {48, scan::page_up, 0},
        {10, scan::page_down, 0}, {33, scan::home, 0},
    };
    h.state.display_mode = tracking;
    for (const StepCase& c : cases) {
        // Selecting the start star again for every case keeps one step from feeding the next.
        make_table_star_target(h.app, c.from);
        EXPECT_EQ(press_scan(c.key), Continuation::area);
        EXPECT_EQ(target(), c.to) << "from " << c.from << " key " << c.key;
    }
}

TEST_F(TrackingKeys, SteppingLeavesACatalogOrTypedTarget) {
    h.state.display_mode = tracking;
    for (const int number : {-3, target_number::typed}) {
        h.state.targets.target.number = number;
        for (const int key : {scan::up, scan::down, scan::page_up, scan::page_down}) {
            press_scan(key);
            EXPECT_EQ(target(), number);
        }
    }
}

TEST_F(TrackingKeys, AltF5GoesBackToPolarisFromAnyDisplay) {
    // Display, star and minor planet flag all start away from the expected values, so each check
    // below needs a real change.
    h.state.display_mode = calendar_display;
    make_table_star_target(h.app, 30);
    h.state.targets.minor_planet_active = true;
    press_scan(scan::alt_f(5));
    EXPECT_EQ(target(), 0);
    EXPECT_EQ(h.state.display_mode, tracking);
    EXPECT_FALSE(h.state.targets.minor_planet_active);
}

TEST_F(TrackingKeys, F5ReturnPutsThePreviousDisplayBack) {
    h.state.display_mode = calendar_display;
    // F5 reads this RETURN during the dispatch call, so it has to be waiting already.
    h.terminal.push_char(key_return);
    EXPECT_EQ(press_scan(scan::f5), Continuation::area);
    EXPECT_EQ(h.state.display_mode, calendar_display);
    EXPECT_EQ(target(), 0);
    EXPECT_EQ(h.state.clock_state, clocks_on) << "the clocks run again";
}

TEST_F(TrackingKeys, F5F1SelectsAStarAndTracksIt) {
    h.state.display_mode = calendar_display;
    h.terminal.push_scan(scan::f1);
    type("vega");
    press_scan(scan::f5);
    EXPECT_EQ(target(), 49);
    EXPECT_EQ(h.state.display_mode, tracking);
    draw_target_display(h.app);
    EXPECT_NE(h.screen.row_text(3, 1, 50).find("Vega"), std::string::npos);
}

TEST_F(TrackingKeys, F8ToB1950LabelsTheMeanPlace) {
    h.state.display_mode = tracking;
    // The answer is a single character without RETURN; only the epoch that follows is a line.
    h.terminal.push_char('y');
    type("B1950");
    press_scan(scan::f8);
    EXPECT_EQ(h.state.targets.epoch_prefix, "B");
    draw_target_display(h.app);
    EXPECT_EQ(h.screen.row_text(4, 3, 32), "EQUATORIAL COORDINATES [B1950.0]");
}

// A missing catalog is reported and not created; the Target stays.
TEST_F(TrackingKeys, F5F3WithoutACatalog) {
    // The process id keeps test runs going on at the same time from sharing a name.
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / ("korvalis-no-catalog-" + std::to_string(::getpid()) + ".CC1");
    h.state.star_catalog_file = missing.string();
    h.terminal.push_scan(scan::f3);
    type("vega");
    h.terminal.push_char(key_return);  // closes caution 10
    press_scan(scan::f5);
    EXPECT_EQ(target(), 0);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(h.state.display_mode, tracking);
}

// A catalog that cannot be opened at all ends the program through the
// failure trap (message 99) without going on.
TEST(TrackingFailureTrap, AnUnopenableCatalogGivesACautionAndTheRunGoesOn) {
    // Unlike the fixture's tests, this one goes through the whole run, with keys arriving at set
    // times and the idle hook watching the frames.
    AppHarness h;
    bool renamed = false;
    bool caution_seen = false;
    h.on_idle = [&] {
        // The name is swapped once, after 4 s, so that it is in place before F5 arrives at 5.0 s.
        if (!renamed && h.elapsed() > 4.0) {
            h.state.star_catalog_file = std::string(300, 'K') + ".CC1";  // longer than any file name may be
            renamed = true;
        }
        // The flag is latched while the box is up, because the RETURN at 6.0 s closes it and a
        // look at the frame after the run would come too late.
        for (int row = 20; row <= 25; ++row)
            if (h.terminal.last_frame().row_text(row, 1, 80).find("Catalog file not found!") != std::string::npos)
                caution_seen = true;
    };
    h.scan_at(5.0, scan::f5);
    h.scan_at(5.1, scan::f3);
    for (const char c : std::string("vega\r")) h.char_at(5.2, c);
    h.char_at(6.0, key_return);  // closes the caution box
    h.char_at(8.0, key_escape);
    h.char_at(9.0, key_escape);
    EXPECT_EQ(h.run(), 0);
    EXPECT_TRUE(renamed);
    EXPECT_TRUE(caution_seen);
}

}  // namespace
}  // namespace korvalis
