// The navigation data: shown, accepted, typed in; the destination; the
// dead-reckoning pass.
#include <cmath>
#include <gtest/gtest.h>

#include "console/colours.h"
#include "navigation_screen_harness.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

using testing::evening_jd;
using testing::NavigationScreens;

// Drives the navigation data window, the destination entry and the dead-reckoning step through a
// scripted console, then checks the state they leave and the text they show. A test sets a fix and
// an instant, queues its replies with the then_ calls, and only then runs the code, which uses up
// the replies in the order of its prompts. The screens held in waits show what stood there when a
// key was awaited, so messages since overwritten can still be read. The tests at the end run a
// voyage of decades, whose numbers outgrow their fields, and compare the screen around the window
// with a copy taken beforehand.
constexpr double arc_tolerance = 1e-6;  // degrees

class NavigationData : public ::testing::Test {
protected:
    NavigationScreens n;
};

// The instant is 50 hours after the fix, which gives both the 500 miles at 10 knots and the 2 days
// 2 hours of elapsed time. The kilometres come to 1.85532 to the mile; a mile of 1.852 km would
// give 926.00 and fail.
TEST_F(NavigationData, ShowsTheFixTheRunAndTheElapsedTime) {
    n.set_fix(-70.5, 41.25, 90.0, 10.0f);
    n.state.instant.jd = evening_jd + 50.0 / 24.0;
    n.then_return();
    show_navigation_data(n.context, false);
    const Screen& s = n.waits.front();
    EXPECT_EQ(s.row_text(4, 3, 34), "The current NAVIGATIONAL DATA are:");
    EXPECT_EQ(s.row_text(5, 5, 21), "Nav LONGITUDE:       ");
    EXPECT_EQ(s.row_text(7, 5, 34), "Nav POSITION TIME:     18:00:00 UT");
    EXPECT_EQ(s.row_text(8, 5, 33), "Nav POSITION DATE:     20-12-1991");
    EXPECT_EQ(s.row_text(10, 5, 28), "Nav SPEED (knots):     10.00");
    // 10 knots for 50 hours.
    EXPECT_EQ(s.row_text(11, 5, 44), "DISTANCE Traveled:    500.00 nm =  927.66 km");
    EXPECT_EQ(s.row_text(12, 5, 30), "ELAPSED TIME:      2d  2:00:00");
    EXPECT_EQ(s.cell(12, 5).foreground, colour::yellow);
    EXPECT_EQ(s.row_text(13, 5, 17), "                 ");  // no drift, no drift line
    EXPECT_EQ(s.row_text(15, 3, 33), "Press RETURN to resume KORVALIS: ");
}

// The ship's own speed is 0 here, so the drift line must depend on the drift speed alone.
TEST_F(NavigationData, ShowsTheDriftWhenThereIsOne) {
    n.set_fix(-70.5, 41.25, 90.0, 0.0f);
    n.state.navigation.drift_speed_knots = 1.5f;
    n.state.navigation.drift_direction = 90.0;
    n.then_return();
    show_navigation_data(n.context, false);
    EXPECT_EQ(n.waits.front().row_text(13, 5, 31), "DRIFT CORRECTION:      1.50 k @");
}

// No fix is set and the navigation state is left as the harness starts it, so one screen has to
// carry both messages: the invalid data and the disabled mode.
TEST_F(NavigationData, InvalidDataAreSaidToBeSoAndTheDisabledModeToo) {
    n.then_return();
    show_navigation_data(n.context, false);
    const Screen& s = n.waits.front();
    EXPECT_EQ(s.row_text(5, 3, 36), "Current Navigation Data are INVALID!");
    EXPECT_EQ(s.cell(5, 3).foreground, colour::yellow + colour::blink);
    EXPECT_EQ(s.row_text(4, 3, 38), "Navigation Mode is currently DISABLED!");
}

// An hour at 60 knots due north is 60 miles, one degree of latitude, so 41 becomes 42 and the
// longitude stays. The observer has to be moved by the accepting call itself, because no
// dead-reckoning step is run here by the test.
TEST_F(NavigationData, AcceptingValidDataStartsTheRunAtOnce) {
    n.set_fix(-70.0, 41.0, 0.0, 60.0f);
    n.state.instant.jd = evening_jd + 1.0 / 24.0;
    n.state.navigation_state = 1;
    n.then_return();
    navigation(n.context, 1);
    EXPECT_EQ(n.waits.front().row_text(15, 3, 39), "press RETURN to ACCEPT, F10 to CANCEL: ");
    EXPECT_EQ(n.state.navigation_state, 2);
    EXPECT_NEAR(n.state.local_site.latitude, 42.0, arc_tolerance);
    EXPECT_NEAR(n.state.local_site.longitude, -70.0, arc_tolerance);
}

// Two returns are queued: the first answers the data window, the second the caution that follows
// it. The state must fall back from 1 to 0, so that no run starts from a fix that was never set.
TEST_F(NavigationData, AcceptingInvalidDataShowsCaution62) {
    n.state.clock_ut_offset_seconds = 0;
    n.state.navigation_state = 1;
    n.then_return();
    n.then_return();
    navigation(n.context, 1);
    EXPECT_EQ(n.waits.front().row_text(15, 3, 41), "press F10 to CANCEL and resume KORVALIS: ");
    EXPECT_TRUE(n.ever_showed("Must set using F10 + F2."));
    EXPECT_EQ(n.state.navigation_state, 0);
}

TEST_F(NavigationData, F10CancelsAndOtherKeysRing) {
    n.set_fix(-70.0, 41.0, 0.0, 6.0f);
    n.state.navigation_state = 1;
    n.then_type("q", false);
    n.then_scan(scan::f10);
    navigation(n.context, 1);
    EXPECT_EQ(n.state.navigation_state, 0);
    // A bell may still be pending in the screen or have reached the terminal already, so the two
    // counts are added; the one wrong key must give exactly one ring in all.
    EXPECT_EQ(n.screen.pending_bells() + n.terminal.bells(), 1);
}

// The replies must stand in the order of the prompts, since each is taken by whichever prompt
// comes next. Minutes after the comma carry the sign of the degrees: -70,30 is -70.5, not -69.5.
TEST_F(NavigationData, TheDataEntryFillsEveryField) {
    n.state.clock_ut_offset_seconds = 0;
    n.then_type(" ", false);        // enter new data
    n.then_type("-70,30");         // longitude
    n.then_type("41,15");          // latitude
    n.then_type("14:30");          // time
    n.then_type("19,12,1991");     // date
    n.then_type("45");             // course
    n.then_type("12.5");           // speed
    n.then_type("180");            // drift direction
    n.then_type("0.5");            // drift speed
    n.then_return();               // accept
    navigation(n.context, 1);
    const NavigationState& nav = n.state.navigation;
    EXPECT_DOUBLE_EQ(nav.fix_longitude, -70.5);
    EXPECT_DOUBLE_EQ(nav.fix_latitude, 41.25);
    // 1991 December 19 is JD 2448609.5 at 0h.
    EXPECT_NEAR(nav.fix_jd, 2448609.5 + 14.5 / 24.0, 1e-9);
    EXPECT_DOUBLE_EQ(nav.course, 45.0);
    EXPECT_FLOAT_EQ(nav.speed_knots, 12.5f);
    EXPECT_DOUBLE_EQ(nav.drift_direction, 180.0);
    EXPECT_FLOAT_EQ(nav.drift_speed_knots, 0.5f);
    EXPECT_EQ(n.state.navigation_state, 2);
    EXPECT_TRUE(n.ever_showed("Press RETURN to leave an entry unchanged."));
    EXPECT_TRUE(n.ever_showed("(no prior time/date)"));
}

// Numbers too large for the fields they go into: an angle that overflows
// leaves its field as it was, a speed beyond single precision reads as 0, and
// the run that follows stays on the globe.
TEST_F(NavigationData, OverflowingNumbersLeaveTheDataFiniteAndTheRunOnTheGlobe) {
    n.set_fix(-70.5, 41.25, 45.0, 6.0f);
    n.state.navigation.drift_direction = 90.0;
    n.state.navigation.drift_speed_knots = 1.0f;
    n.then_type(" ", false);  // enter new data
    n.then_type("1E999");     // longitude
    n.then_type("-1E999");    // latitude
    n.then_return();          // time
    n.then_return();          // date
    n.then_type("9E999");     // course
    // Single precision ends near 3.4E38, so 1E39 is a good double but does not fit the speed's
    // float. The speeds were 6 and 1 before the entry, so the zeros expected below show that they
    // were replaced, not kept as the angles are.
    n.then_type("1E39");      // speed beyond single precision
    n.then_type("1D999");     // drift direction
    n.then_type("-1E39");     // drift speed
    n.then_return();          // accept
    n.state.instant.jd = evening_jd + 1.0 / 24.0;
    navigation(n.context, 1);
    const NavigationState& nav = n.state.navigation;
    EXPECT_DOUBLE_EQ(nav.fix_longitude, -70.5);
    EXPECT_DOUBLE_EQ(nav.fix_latitude, 41.25);
    EXPECT_DOUBLE_EQ(nav.course, 45.0);
    EXPECT_FLOAT_EQ(nav.speed_knots, 0.0f);
    EXPECT_DOUBLE_EQ(nav.drift_direction, 90.0);
    EXPECT_FLOAT_EQ(nav.drift_speed_knots, 0.0f);
    EXPECT_EQ(n.state.navigation_state, 2);
    // Checked as well as the fields themselves, because an infinity or a NaN that slipped into the
    // reckoning would spread to the observer's position.
    EXPECT_TRUE(std::isfinite(n.state.local_site.longitude));
    EXPECT_TRUE(std::isfinite(n.state.local_site.latitude));
}

TEST_F(NavigationData, AnOverflowingDestinationCoordinateIsLeftAsItWas) {
    n.state.destination = {"HOME", 5.0, 6.0, 0.0f};
    n.then_type("");
    n.then_type("-1E999");
    n.then_type("1E999");
    enter_destination(n.context);
    EXPECT_DOUBLE_EQ(n.state.destination.longitude, 5.0);
    EXPECT_DOUBLE_EQ(n.state.destination.latitude, 6.0);
}

// The star answers longitude, latitude, time and date at once, so the next reply already belongs
// to the course. F10 refuses the run at the end, yet the entered fix stays in the state and can be
// checked. The comparisons are exact because the values are taken over without arithmetic.
TEST_F(NavigationData, StarTakesTheObserverNowAndSkipsTheTime) {
    n.state.clock_ut_offset_seconds = 0;
    n.state.local_site.longitude = 10.0;
    n.state.local_site.latitude = 50.0;
    n.then_type(" ", false);
    n.then_type("*");
    n.then_return();               // course kept
    n.then_type("-3");             // a negative speed is no speed
    n.then_return();
    n.then_return();
    n.then_scan(scan::f10);
    navigation(n.context, 1);
    const NavigationState& nav = n.state.navigation;
    EXPECT_EQ(nav.fix_longitude, 10.0);
    EXPECT_EQ(nav.fix_latitude, 50.0);
    EXPECT_EQ(nav.fix_jd, evening_jd);
    EXPECT_EQ(nav.speed_knots, 0.0f);
    EXPECT_FALSE(n.ever_showed("Enter Position Time"));
}

// One pair of typed entries and the Julian date they must give; an empty string is a plain return
// at that prompt. The description also serves as the name of the case.
struct TimeDateCase {
    const char* what;
    const char* time;
    const char* date;
    double fix_jd;
};

class FixTime : public ::testing::TestWithParam<TimeDateCase> {};

TEST_P(FixTime, CombinesTheTypedTimeAndDateWithTheOldFix) {
    NavigationScreens n;
    n.set_fix(-70.0, 41.0, 0.0, 0.0f);  // the old fix: 1991 December 20, 18h UT
    n.then_type(" ", false);
    n.then_return();
    n.then_return();
    n.then_type(GetParam().time);
    n.then_type(GetParam().date);
    // These four pass over course, speed, drift direction and drift speed; F10 then answers the
    // accept prompt. One reply too few or too many would shift all that follow.
    for (int i = 0; i < 4; ++i) n.then_return();
    n.then_scan(scan::f10);
    navigation(n.context, 1);
    EXPECT_NEAR(n.state.navigation.fix_jd, GetParam().fix_jd, 1e-9) << GetParam().what;
}

// The old fix is JD 2448611.25. Typing 6 replaces its 0.75 of a day by 0.25 on the same date,
// while 1,1,1992 moves it twelve days on and keeps the 0.75. In the last case the 6 must have no
// effect: applied to the day of JD 2448000.25 it would give 2447999.75.
INSTANTIATE_TEST_SUITE_P(
    Entries, FixTime,
    ::testing::Values(TimeDateCase{"nothing typed keeps the fix", "", "", evening_jd},
                      TimeDateCase{"a time alone stays on the fix's UT date", "6", "", 2448610.5 + 0.25},
                      TimeDateCase{"a date alone keeps the fix's time", "", "1,1,1992", 2448622.5 + 0.75},
                      TimeDateCase{"an instant is taken as it stands", "6", "JD2448000.25", 2448000.25}),
    [](const auto& tested) { return testing::case_name(tested.param.what); });

// No date can be given to an instant before JD 0, so such a fix is refused
// the way the clock refuses it: caution 1, and the fix is not set.
TEST_F(NavigationData, AFixInstantBeforeJulianDateZeroIsNotTaken) {
    for (const char* typed : {"JD-5000000", "JD-1E300"}) {
        // A new harness for each entry, so that no reply or recorded screen of the first can
        // satisfy the checks of the second. The valid fix set next makes the 0 expected below
        // telling: the refused instant clears the old fix and does not leave it standing.
        NavigationScreens m;
        m.set_fix(-70.0, 41.0, 0.0, 0.0f);
        m.then_type(" ", false);
        m.then_return();
        m.then_return();
        m.then_return();
        m.then_type(typed);
        m.then_return();  // the caution
        for (int i = 0; i < 4; ++i) m.then_return();
        m.then_scan(scan::f10);
        navigation(m.context, 1);
        EXPECT_TRUE(m.ever_showed("accurate before -4713!")) << typed;
        EXPECT_EQ(m.state.navigation.fix_jd, 0.0) << typed;
        EXPECT_TRUE(m.ever_showed("Current Navigation Data are INVALID!")) << typed;
    }
}

// With no fix set there is no old date to combine with the typed hour, and the date prompt is
// answered with a bare return. The day must then come from the program's current instant.
TEST_F(NavigationData, ATimeWithoutAnyFixDateIsTakenOnTodaysUtDate) {
    n.state.clock_ut_offset_seconds = 0;
    n.then_type(" ", false);
    n.then_type("-70");
    n.then_type("41");
    n.then_type("6");
    n.then_return();
    for (int i = 0; i < 4; ++i) n.then_return();
    n.then_scan(scan::f10);
    navigation(n.context, 1);
    // Today is 1991 December 20 (JD 2448610.5 at 0h), not the date of JD 0.
    EXPECT_NEAR(n.state.navigation.fix_jd, 2448610.5 + 0.25, 1e-9);
}

// The name is put in capitals and cut to 22 characters, and the coordinates are typed because the
// name is not a preset's code.
TEST_F(NavigationData, DestinationByNameAndCoordinates) {
    n.then_type("nantucket lightship and beyond");
    n.then_type("-69,30");
    n.then_type("40,30");
    enter_destination(n.context);
    EXPECT_EQ(n.waits.front().row_text(7, 5, 38), "(No DESTINATION/WAYPOINT DATA entered)");
    EXPECT_EQ(n.state.destination.name, "NANTUCKET LIGHTSHIP AN");  // 22 characters
    EXPECT_DOUBLE_EQ(n.state.destination.longitude, -69.5);
    EXPECT_DOUBLE_EQ(n.state.destination.latitude, 40.5);
}

// A preset's code fills in the coordinates too, so the single wait shows that no further prompt
// came. In the second half a lone space, unlike an empty entry, clears the whole destination back
// to a default site.
TEST_F(NavigationData, DestinationByPresetCodeAndCleared) {
    n.then_type("usno");
    enter_destination(n.context);
    EXPECT_EQ(n.state.destination.name, "USNO, Washington, DC");
    EXPECT_DOUBLE_EQ(n.state.destination.longitude, preset_sites[0].longitude);
    EXPECT_EQ(n.waits.size(), 1u);

    NavigationScreens m;
    m.state.destination = {"HOME", 5.0, 6.0, 0.0f};
    m.then_type(" ");
    enter_destination(m.context);
    EXPECT_EQ(m.waits.front().row_text(6, 5, 17), "NAME:        HOME");
    EXPECT_EQ(m.state.destination, Site{});
}

// Two hours at 12 knots due east make 24 miles, a little over half a degree of longitude at 41 N;
// the test asks only that the observer moved east.
TEST_F(NavigationData, TheRunRenamesTheObserverAndNamesTheFix) {
    n.set_fix(-70.0, 41.0, 90.0, 12.0f);
    n.state.navigation_state = 3;
    n.state.instant.jd = evening_jd + 2.0 / 24.0;
    n.state.local_site.full_name = "Graz, Styria, AT";
    dead_reckoning_step(n.context);
    EXPECT_EQ(n.state.local_site.name, " Calculated Position ");
    EXPECT_EQ(n.state.local_site.full_name, "");  // the old site's whole name goes with it
    EXPECT_EQ(n.local_coordinates_drawn, 1);
    EXPECT_EQ(n.screen.row_text(21, 2, 27), "[Fix @ 20-12-1991 18:00 UT]");
    EXPECT_EQ(n.screen.cell(21, 2).background, colour::green);
    EXPECT_GT(n.state.local_site.longitude, -70.0);
}

// Three hours of a one-knot drift move the place, but with the ship's speed at 0 the observer
// keeps its name and no fix label is drawn on row 21.
TEST_F(NavigationData, ADriftAloneMovesTheObserverWithoutRenamingIt) {
    n.set_fix(-70.0, 41.0, 0.0, 0.0f);
    n.state.navigation.drift_direction = 90.0;
    n.state.navigation.drift_speed_knots = 1.0f;
    n.state.local_site.name = " HOME PORT ";
    n.state.instant.jd = evening_jd + 3.0 / 24.0;
    dead_reckoning_step(n.context);
    EXPECT_GT(n.state.local_site.longitude, -70.0);
    EXPECT_EQ(n.state.local_site.name, " HOME PORT ");
    EXPECT_EQ(n.local_coordinates_drawn, 1);  // the window shows the new place
    EXPECT_EQ(n.screen.row_text(21, 2, 6), "      ");
}

// The first step jumps from Greenwich to the fix and draws the coordinates once. An hour later the
// reckoned place is the same, so the count must stay at 1: a redraw follows a change of place, not
// the passing of time.
TEST_F(NavigationData, AStationaryFixMovesTheWindowOnceAndThenLeavesIt) {
    n.set_fix(40.0, 40.0, 0.0, 0.0f);
    n.state.local_site = Site{" GREENWICH ", -0.0015, 51.4769, 46.0f};
    n.state.instant.jd = evening_jd;
    dead_reckoning_step(n.context);
    EXPECT_DOUBLE_EQ(n.state.local_site.longitude, 40.0);
    EXPECT_EQ(n.state.local_site.name, " GREENWICH ");
    EXPECT_EQ(n.local_coordinates_drawn, 1);
    n.state.instant.jd = evening_jd + 1.0 / 24.0;
    dead_reckoning_step(n.context);
    EXPECT_EQ(n.local_coordinates_drawn, 1);
}

// Sailing along the equator at 60 knots makes one degree of longitude an hour. The zone is the
// longitude over 15, rounded: -81 gives -5.4, so -5; -72 gives -4.8, still -5; -67 gives -4.47, so
// -4. The daylight flag adds an hour, which is why the last two expected offsets are equal though
// their zones differ.
TEST_F(NavigationData, TheZoneFollowsTheNewLongitude) {
    n.set_fix(-82.0, 0.0, 90.0, 60.0f);
    n.state.instant.jd = evening_jd + 1.0 / 24.0;  // to 81 W: zone -5
    dead_reckoning_step(n.context);
    EXPECT_EQ(n.state.zone_offset_seconds, -18000);
    n.state.instant.jd = evening_jd + 10.0 / 24.0;  // to 72 W: zone -5 still
    n.state.daylight_flag = 1;
    dead_reckoning_step(n.context);
    EXPECT_EQ(n.state.zone_offset_seconds, -14400);
    n.state.daylight_flag = 0;
    n.state.instant.jd = evening_jd + 15.0 / 24.0;  // to 67 W: zone -4
    dead_reckoning_step(n.context);
    EXPECT_EQ(n.state.zone_offset_seconds, -14400);
}

// At sea the zone is the longitude's; within reach of a town its zone's.
TEST_F(NavigationData, NearATownTheReckonedPositionTakesTheTownsZone) {
    std::vector<std::pair<double, double>> asked;
    // Stands in for the town lookup: east of 71 W it answers with a zone, elsewhere with nothing,
    // which leaves the zone to the longitude. Each query is recorded before the answer is chosen,
    // so the count of two covers the step at sea as well.
    n.context.zone_offset_near_town = [&](double longitude, double latitude, double) -> std::optional<long> {
        asked.emplace_back(longitude, latitude);
        if (longitude > -71.0) return 19800;  // a town's zone, half an hour off the longitude's
        return std::nullopt;
    };
    n.set_fix(-82.0, 0.0, 90.0, 60.0f);
    n.state.instant.jd = evening_jd + 1.0 / 24.0;  // to 81 W, at sea: zone -5
    dead_reckoning_step(n.context);
    EXPECT_EQ(n.state.zone_offset_seconds, -18000);
    n.state.instant.jd = evening_jd + 12.0 / 24.0;  // to 70 W, "near a town"
    dead_reckoning_step(n.context);
    EXPECT_EQ(n.state.zone_offset_seconds, 19800);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NEAR(asked.back().first, -70.0, 1e-6);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// A dead reckoning from 1988 to 2026 at 60 knots runs some twenty million
// miles: wider than any picture of the window. The screen around the window
// is filled first; the window's screens must leave every cell of it as it
// was and keep their own text inside the frame.
class LongDeadReckoning : public ::testing::Test {
protected:
    // The two dates are 13880 days apart, that is 333120 hours. The fix date is overwritten after
    // set_fix, which would otherwise leave the evening of 1991 in place.
    void SetUp() override {
        n.set_fix(-70.5, 41.25, 90.0, 60.0f);
        n.state.navigation.fix_jd = 2447161.5;  // 1988 January 1, 0h UT
        n.state.instant.jd = 2461041.5;         // 2026 January 1, 0h UT
        n.state.navigation.drift_speed_knots = 1.0f;
        n.state.navigation.drift_direction = 45.0;
        n.state.destination = {"FAR AWAY", 100.0, -40.0, 0.0f};
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                n.screen.move_cursor(row, column);
                n.screen.set_colours(colour::green, colour::black);
                // Neighbouring cells get different letters, and each row starts two letters
                // further on than the one above (80 leaves 2 over 26), so text shifted by a column
                // or scrolled by a row shows up as a change.
                n.screen.print_text(std::string(1, static_cast<char>('a' + (row * 80 + column) % 26)));
            }
        // Copied only after the fill is complete, since this is what every later screen is
        // compared with.
        before = n.screen;
    }
    static bool inside_the_window(int row, int column) { return row >= 3 && row <= 16 && column <= 50; }
    // Compares the text of the cells, not their colours. Cells inside the window may change
    // freely, so the right-hand frame in column 50 needs its own check: a value running too long
    // would overwrite it first.
    void expect_nothing_outside_changed(const Screen& s) const {
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                if (inside_the_window(row, column)) continue;
                EXPECT_EQ(s.row_text(row, column, 1), before.row_text(row, column, 1)) << row << "," << column;
            }
        for (int row = 4; row <= 15; ++row) EXPECT_EQ(s.row_text(row, 50, 1), "║") << row;
    }
    NavigationScreens n;
    Screen before;
};

TEST_F(LongDeadReckoning, TheDataScreenShowsTheOverflowFormInsideTheWindow) {
    n.then_return();
    show_navigation_data(n.context, false);
    const Screen& s = n.waits.front();
    expect_nothing_outside_changed(s);
    // 333 120 hours at 60 knots: the miles in the overflow form, alone.
    EXPECT_EQ(s.row_text(11, 5, 45), "DISTANCE Traveled:%19987200.00 nm            ");
    // The 31 cells read run from column 5 to 35 and end at the colon before the seconds, because a
    // count of 13880 days takes more room than the 2 days of the short run.
    EXPECT_EQ(s.row_text(12, 5, 31), "ELAPSED TIME:     13880d  0:00:");
}

// Nothing waits for a key here, so the live screen is examined. The distance starts in column 23,
// and the 27 cells read reach column 49, the last before the frame; the blanks at the end show
// that no kilometres follow the overflowed miles.
TEST_F(LongDeadReckoning, TheNavigationDisplayKeepsItsValuesInsideTheWindow) {
    draw_navigation_labels(n.context);
    draw_navigation_values(n.context);
    expect_nothing_outside_changed(n.screen);
    EXPECT_EQ(n.screen.row_text(7, 23, 27), "%19987200.00 nm            ");
}

}  // namespace
}  // namespace korvalis
