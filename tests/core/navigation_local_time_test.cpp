// With the clocks off and the dead reckoning running, a local time typed
// with F3 settles where it was typed: it is read in the zone of the position
// the vessel has at the instant it names, not in the zone of the position
// the last instant left (which at 60 knots is another one).
#include <gtest/gtest.h>

#include "core/screen_calls.h"
#include "support/app_harness.h"
#include "timekeeping/calendar.h"

namespace korvalis {
namespace {

using testing::AppHarness;

class NavigationLocalTime : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // As F10 F10 0 and F10 F2 leave it: a fix at 7.49 W on the equator,
        // 2027 January 1 at 02:15 UT, west at 60 knots, no drift.
        h.state.clock_ut_offset_seconds = 0;
        h.state.daylight_mode = 0;
        h.state.daylight_flag = 0;
        NavigationState& nav = h.state.navigation;
        nav.fix_jd = julian_date_from_calendar(1, 1, 2027, CalendarRule::gregorian_from_1582) + 2.25 / 24.0;
        nav.fix_longitude = -7.49;
        nav.fix_latitude = 0.0;
        nav.course = 270.0;
        nav.speed_knots = 60.0f;
        h.state.navigation_state = 2;
        h.state.clock_state = clocks_off;
    }
    void run_for(double seconds) {
        h.arm(h.elapsed() + seconds);
        h.app.main_loop();
    }
    void f3(const std::string& keys) {
        h.terminal.push_text(keys);
        h.app.dispatch_key(Key::extended(scan::f3));
        run_for(2.0);
    }
    AppHarness h;
};

TEST_F(NavigationLocalTime, ATypedLocalTimeIsReadInTheZoneOfThePositionThen) {
    // 17:16 UT: 15.02 hours out, 901 nm west, 22.507 W: zone -2.
    f3("17:16U\r1,1,2027\r");
    EXPECT_EQ(h.state.instant.ut_time_text, "17:16:00");
    EXPECT_EQ(h.state.zone_offset_seconds, -7200);
    EXPECT_EQ(h.state.instant.local_time_text, "15:16:00");
    // 10:00 local is 11:00 UT in zone -1, where the vessel then is (8.75
    // hours out, 16.24 W); read in the zone -2 of 17:16 it would be 12:00 UT,
    // at 17.24 W, in zone -1 again, and the clock would show 11:00.
    f3("10:00\r\r");
    EXPECT_EQ(h.state.instant.local_time_text, "10:00:00");
    EXPECT_EQ(h.state.instant.ut_time_text, "11:00:00");
    EXPECT_EQ(h.state.instant.ut_date_text, "01-01-2027");
    EXPECT_EQ(h.state.zone_offset_seconds, -3600);
}

}  // namespace
}  // namespace korvalis
