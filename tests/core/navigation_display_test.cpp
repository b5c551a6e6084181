// The F10 key sequence and the NAVIGATION display (12) in the running
// program: a vessel under way toward a destination.
#include <cmath>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "console/cp437.h"
#include "console/text_forms.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;

// Great-circle miles between two places on the parallel of 40 N, by the
// spherical law of cosines.
double miles_along_40_north(double difference_of_longitude) {
    const double lat = 40.0 * degrees_to_radians;
    const double dlon = difference_of_longitude * degrees_to_radians;
    return std::acos(std::sin(lat) * std::sin(lat) + std::cos(lat) * std::cos(lat) * std::cos(dlon)) *
           radians_to_degrees * 60.0;
}

constexpr double arc_tolerance = 1e-6;  // degrees

class NavigationInTheProgram : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        h.state.clock_state = clocks_off;  // the instant stands still, so the values do too
        // The zone of 70 W, where the vessel is, so that the local time the
        // stopped clocks hold is the same instant before and after the run.
        h.state.zone_offset_seconds = -18000;
        run_for(1.0);
        now_jd = h.state.instant.jd;
    }
    // A vessel 2.5 hours out from its fix at 40 N 70 W, east at 10 knots,
    // bound for 40 N 68 W.
    void under_way() {
        h.state.clock_ut_offset_seconds = 0;
        NavigationState& nav = h.state.navigation;
        nav.fix_jd = now_jd - 2.5 / 24.0;
        nav.fix_longitude = -70.0;
        nav.fix_latitude = 40.0;
        nav.course = 90.0;
        nav.speed_knots = 10.0f;
        h.state.destination = {"BUZZARDS BAY", -68.0, 40.0, 0.0f};
        h.state.navigation_state = 2;
        h.state.display_mode = navigation_display;
    }
    // A few seconds of the main loop, then ESC.
    void run_for(double seconds) {
        h.arm(h.elapsed() + seconds);
        h.app.main_loop();
    }
    const Screen& shown() const { return h.screen; }

    AppHarness h;
    double now_jd = 0;
};

TEST_F(NavigationInTheProgram, DisplayTwelveShowsTheRunAndTheLegToTheDestination) {
    under_way();
    run_for(3.0);
    EXPECT_EQ(h.state.navigation_state, 3);
    // 10 knots east for 2.5 hours from 40 N: 25 nm, 25 / (60 cos 40) degrees.
    const double longitude = -70.0 + 25.0 / (60.0 * std::cos(40.0 * degrees_to_radians));
    EXPECT_NEAR(h.state.local_site.longitude, longitude, arc_tolerance);
    EXPECT_EQ(h.state.local_site.name, " Calculated Position ");

    const Screen& s = shown();
    EXPECT_EQ(s.row_text(4, 4, 37), "Data relative to: LAST NAVIGATION FIX");
    EXPECT_EQ(s.row_text(7, 8, 9), "DISTANCE:");
    EXPECT_EQ(s.row_text(7, 23, 26), "    25.00 nm      46.38 km");
    EXPECT_EQ(s.row_text(8, 8, 13), "ELAPSED TIME:");
    EXPECT_EQ(s.row_text(8, 22, 13), "      2:30:00");
    EXPECT_EQ(s.row_text(9, 8, 15), "Current COURSE:");
    EXPECT_EQ(s.row_text(9, 25, 14), utf8_from_cp437(angle_text(90.0, format_sexagesimal)));
    EXPECT_EQ(s.row_text(10, 4, 30), "Data relative to: BUZZARDS BAY");

    const double to_go = miles_along_40_north(-68.0 - longitude);
    EXPECT_NEAR(to_go, 66.9, 0.1);
    EXPECT_EQ(s.row_text(13, 23, 12), utf8_from_cp437(format_picture("######.## nm", to_go)));
    EXPECT_EQ(s.row_text(14, 8, 13), "TIME TO DEST:");
    const double hours_to_go = to_go / 10.0;
    EXPECT_EQ(s.row_text(14, 22, 13), "     " + time_of_day_text(hours_to_go * 3600.0, 0, 1, " "));
    EXPECT_EQ(s.row_text(15, 8, 13), "Chart COURSE:");
    EXPECT_EQ(s.row_text(15, 25, 14), utf8_from_cp437(angle_text(90.0, format_sexagesimal)));
    EXPECT_EQ(s.row_text(21, 2, 7), "[Fix @ ");
}

TEST_F(NavigationInTheProgram, WithoutADestinationSaysSoAndAtRestGivesStatuteMiles) {
    under_way();
    h.state.destination = {};
    run_for(2.0);
    EXPECT_EQ(shown().row_text(12, 4, 38), "(No DESTINATION/WAYPOINT DATA entered)");

    h.state.navigation.speed_knots = 0.0f;
    h.state.destination = {"BUZZARDS BAY", -69.0, 40.0, 0.0f};
    h.state.local_site.name = " HOME ";
    run_for(2.0);
    const Screen& s = shown();
    EXPECT_EQ(s.row_text(4, 4, 24), "Data relative to:  HOME ");
    EXPECT_EQ(s.row_text(7, 8, 13), "ELAPSED TIME:");
    EXPECT_EQ(s.row_text(14, 8, 13), "             ");
    // At rest the distance to go is also given in statute miles.
    const double statute_miles = miles_along_40_north(1.0) * 1.1515530303030304;
    EXPECT_NEAR(statute_miles, 52.9, 0.1);
    EXPECT_EQ(s.row_text(14, 23, 12), format_picture("######.## mi", statute_miles));
}

TEST_F(NavigationInTheProgram, NTogglesTheBigLongitudeAndLatitude) {
    under_way();
    run_for(2.0);
    EXPECT_EQ(h.app.dispatch_key(Key::character('N')), Continuation::area);
    EXPECT_TRUE(h.state.big_position_view);
    run_for(2.0);
    const Screen& s = shown();
    EXPECT_EQ(s.row_text(4, 4, 17), std::string(17, ' '));  // the data are gone
    bool big_longitude = false, big_latitude = false;
    for (int c = 3; c < 48; ++c) {
        big_longitude |= s.cell(6, c).ch != ' ';
        big_latitude |= s.cell(12, c).ch != ' ';
    }
    EXPECT_TRUE(big_longitude);
    EXPECT_TRUE(big_latitude);
    EXPECT_EQ(s.cell(5, 3).background, colour::magenta);
    h.app.dispatch_key(Key::character('n'));
    EXPECT_FALSE(h.state.big_position_view);
}

TEST_F(NavigationInTheProgram, F10ThenF2AndReturnStartsTheRun) {
    h.state.clock_ut_offset_seconds = 0;
    h.state.navigation.fix_jd = now_jd;
    h.state.navigation.fix_longitude = -70.0;
    h.state.navigation.fix_latitude = 40.0;
    h.terminal.push_scan(scan::f2);
    h.terminal.push_char(key_return);
    EXPECT_EQ(h.app.dispatch_key(Key::extended(scan::f10)), Continuation::area);
    EXPECT_EQ(h.state.navigation_state, 2);
    EXPECT_NEAR(h.state.local_site.latitude, 40.0, arc_tolerance);
}

TEST_F(NavigationInTheProgram, SpaceAtTheOffsetScreenWhenDisabledPutsTheObserverOnTheFix) {
    h.state.navigation.fix_longitude = -12.5;
    h.state.navigation.fix_latitude = 47.25;
    h.state.navigation_state = 0;
    h.terminal.push_scan(scan::f10);
    h.terminal.push_char(' ');
    h.app.dispatch_key(Key::extended(scan::f10));
    EXPECT_EQ(h.state.navigation_state, 0);
    EXPECT_EQ(h.state.local_site.longitude, -12.5);
    EXPECT_EQ(h.state.local_site.latitude, 47.25);
}

// The fix is typed without a range test; the observer it becomes stands on
// the globe, as dead reckoning would have put it at the fix's own instant:
// 95 N is 85 N on the far meridian, and 500 + 180 E is 40 W.
TEST_F(NavigationInTheProgram, AFixOffTheGlobePutsTheObserverBackOnIt) {
    h.state.navigation.fix_jd = now_jd;
    h.state.navigation.fix_longitude = 500.0;
    h.state.navigation.fix_latitude = 95.0;
    h.state.navigation_state = 0;
    h.terminal.push_scan(scan::f10);
    h.terminal.push_char(' ');
    h.app.dispatch_key(Key::extended(scan::f10));
    EXPECT_NEAR(h.state.local_site.longitude, -40.0, arc_tolerance);
    EXPECT_NEAR(h.state.local_site.latitude, 85.0, arc_tolerance);
}

TEST_F(NavigationInTheProgram, StarSightsAskForTheirStarsInTheNavigationWindow) {
    h.state.clock_ut_offset_seconds = 0;
    h.terminal.push_scan(scan::f4);
    h.terminal.push_char(key_return);       // begin
    h.terminal.push_char(key_return);       // no index error
    h.terminal.push_char(key_return);       // the site's elevation for the height of eye
    h.terminal.push_text("NOSUCHSTAR\r");   // caution 12 ...
    h.terminal.push_char(key_return);       // ... closed
    h.terminal.push_text("49\r");           // Vega
    h.terminal.push_text("20\r30\r");      // time and altitude
    h.terminal.push_text("50\r20.1\r40\r");  // a second sight
    h.terminal.push_char(key_return);       // the empty entry ends the sights
    h.terminal.push_char('x');              // the fix is discarded
    h.terminal.end_script();
    h.app.dispatch_key(Key::extended(scan::f10));
    // The reduction leaves the Target on the star of the last sight.
    EXPECT_EQ(h.state.targets.target.number, 50);
    EXPECT_EQ(h.state.navigation_state, 0);
    EXPECT_EQ(h.terminal.keys_left(), 0u);
}

TEST_F(NavigationInTheProgram, TheSunNamedAtTheStarPromptIsASightOfTheSunNotAMissingStar) {
    h.state.clock_ut_offset_seconds = 0;
    h.terminal.push_scan(scan::f4);
    h.terminal.push_char(key_return);         // begin
    h.terminal.push_char(key_return);         // no index error
    h.terminal.push_char(key_return);         // the site's elevation for the height of eye
    h.terminal.push_text("sun\r");            // no caution 12: the Sun ...
    h.terminal.push_char('u');                // ... by its upper limb
    h.terminal.push_text("20\r30\r");        // time and altitude
    h.terminal.push_text("50\r20.1\r40\r");  // a star's sight
    h.terminal.push_char(key_return);         // the empty entry ends the sights
    h.terminal.push_char(key_return);         // the fix is accepted
    h.terminal.end_script();
    h.app.dispatch_key(Key::extended(scan::f10));
    EXPECT_EQ(h.terminal.bells(), 0);  // no caution on the way
    EXPECT_EQ(h.state.targets.target.number, 50);
    EXPECT_EQ(h.state.navigation_state, 2);
    EXPECT_EQ(h.terminal.keys_left(), 0u);
}

TEST_F(NavigationInTheProgram, ReturnAtTheMenuPutsTheRunningStateBack) {
    under_way();
    h.state.navigation_state = 3;
    h.terminal.push_char(key_return);
    h.app.dispatch_key(Key::extended(scan::f10));
    EXPECT_EQ(h.state.navigation_state, 3);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// F6 while the dead reckoning runs asks first: any key but Y keeps the run,
// the observer and the display; Y goes on to the new coordinates, which stop
// it as before.
class NewCoordinatesUnderWay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.app.start_up({}));
        h.state.clock_ut_offset_seconds = 0;
        h.state.navigation.fix_jd = h.state.instant.jd;
        h.state.navigation.fix_longitude = -70.0;
        h.state.navigation.fix_latitude = 40.0;
        h.state.navigation.speed_knots = 10.0f;
        h.state.navigation_state = 3;
        h.state.display_mode = navigation_display;
        h.state.local_site = {" Calculated Position ", -70.0, 40.0, 0.0f};
    }
    AppHarness h;
};

TEST_F(NewCoordinatesUnderWay, AnyKeyButYKeepsTheRunAndTheObserver) {
    h.terminal.push_char('n');
    h.terminal.end_script();
    h.app.dispatch_key(Key::extended(scan::f6));
    // The question, as it stood while the program waited for the answer.
    EXPECT_EQ(h.terminal.last_frame().row_text(7, 3, 42), "New LOCAL coordinates stop the navigation.");
    EXPECT_EQ(h.terminal.last_frame().row_text(10, 3, 37), "or any other key to keep navigating: ");
    EXPECT_EQ(h.state.navigation_state, 3);
    EXPECT_EQ(h.state.display_mode, navigation_display);
    EXPECT_EQ(h.state.local_site.name, " Calculated Position ");
    EXPECT_EQ(h.terminal.keys_left(), 0u);
}

TEST_F(NewCoordinatesUnderWay, YGoesOnToTheNewCoordinatesWhichStopTheRun) {
    h.terminal.push_char('y');
    h.terminal.push_text("USNO\r");
    h.terminal.end_script();
    h.app.dispatch_key(Key::extended(scan::f6));
    EXPECT_EQ(h.state.navigation_state, 0);
    EXPECT_NE(h.state.display_mode, navigation_display);
    EXPECT_EQ(h.state.local_site, default_local_site());
    EXPECT_EQ(h.terminal.keys_left(), 0u);
}

TEST_F(NewCoordinatesUnderWay, AtRestNothingIsAsked) {
    h.state.navigation_state = 0;
    h.terminal.push_text("USNO\r");
    h.terminal.end_script();
    h.app.dispatch_key(Key::extended(scan::f6));
    EXPECT_EQ(h.state.local_site, default_local_site());
    EXPECT_EQ(h.terminal.keys_left(), 0u);
}

}  // namespace
}  // namespace korvalis
