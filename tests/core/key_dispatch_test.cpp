// The key table, driven key by key on a program that has started up.
#include <cmath>
#include <gtest/gtest.h>

#include "support/app_harness.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

using testing::AppHarness;

// Sends single keys to the program's dispatch_key and checks the Continuation it returns together
// with the state it changed. The fixture starts the program on a fake clock, terminal and command
// runner, so a test can set the time, queue input and see which commands would run. Some keys open
// a box that waits inside dispatch_key; their answers must be queued in the terminal before the
// key is pressed. Two derived fixtures run tables of single steps through the star table and the
// calendar.
class KeyTable : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // Set after start-up, so that the calendar tests have a known current month to come back
        // to: December 1991.
        h.state.instant.local_month = 12;
        h.state.instant.local_year = 1991;
    }
    Continuation press(int c) { return h.app.dispatch_key(Key::character(c)); }
    Continuation press_scan(int code) { return h.app.dispatch_key(Key::extended(code)); }
    // The frame shown while the key waited for RETURN.
    const Screen& shown() const { return h.terminal.last_frame(); }

    AppHarness h;
};

TEST_F(KeyTable, DigitsChooseTheirDisplay) {
    // Each digit is also the number of its display mode, so the loop compares the two directly.
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(press('0' + digit), Continuation::area);
        EXPECT_EQ(h.state.display_mode, digit);
    }
}

TEST_F(KeyTable, ZeroInTheTrackingDisplayTogglesBigAltitudeAzimuth) {
    press('0');
    // The view is 1 on the first press; each further press inside the display flips it between 1
    // and 0.
    EXPECT_EQ(h.state.target_view, 1);
    press('0');
    EXPECT_EQ(h.state.target_view, 0);
    press('0');
    EXPECT_EQ(h.state.target_view, 1);
}

TEST_F(KeyTable, SixShowsTodaysMonthThenTogglesTheView) {
    h.state.calendar_month = 3;
    h.state.calendar_year = 1500;
    // The view starts at -1 to show that choosing the display resets it to 1, along with the month
    // and the year.
    h.state.calendar_view = -1;
    press('6');
    EXPECT_EQ(h.state.calendar_month, 12);
    EXPECT_EQ(h.state.calendar_year, 1991);
    EXPECT_EQ(h.state.calendar_view, 1);
    press('6');
    EXPECT_EQ(h.state.calendar_view, -1);
}

TEST_F(KeyTable, EightWalksTheSixSolarPagesAndTheLunarPageBackToPageZero) {
    // This press chooses the display. Six more walk pages 1 to 6, and the eighth press in all
    // wraps round to 0.
    press('8');
    for (int i = 1; i <= 6; ++i) {
        press('8');
        EXPECT_EQ(h.state.solar_page, i);
    }
    press('8');
    EXPECT_EQ(h.state.solar_page, 0);
}

TEST_F(KeyTable, NineInPlanetDisplayTogglesTheView) {
    press('9');
    EXPECT_EQ(h.state.planet_view, 1);
    press('9');
    EXPECT_EQ(h.state.planet_view, 0);
}

TEST_F(KeyTable, OneCharacterKeysRememberThePreviousDisplay) {
    press('3');
    press('t');
    EXPECT_EQ(h.state.display_mode, interval_timer_display);
    // One step back is remembered: after 3, t, a the previous display is the interval timer, and
    // the sidereal display is forgotten.
    EXPECT_EQ(h.state.previous_display_mode, local_sidereal);
    EXPECT_EQ(press('a'), Continuation::area);
    EXPECT_EQ(h.state.display_mode, alarm_countdown);
    EXPECT_EQ(h.state.previous_display_mode, interval_timer_display);
}

TEST_F(KeyTable, UnknownKeysAreIgnored) {
    press('4');
    // The poll result goes with a key that did nothing, and display 4 stays as it was.
    EXPECT_EQ(press('q'), Continuation::poll);
    EXPECT_EQ(press_scan(scan::f11), Continuation::poll);
    EXPECT_EQ(h.state.display_mode, greenwich_sidereal);
}

TEST_F(KeyTable, NWithNavigationDisabledShowsCaution60AndKeepsTheDisplay) {
    press('2');
    // Both characters are queued before N is pressed, since the box reads them inside
    // dispatch_key. The x comes first to show that it does not close the box.
    h.terminal.push_char('x');  // ignored by the box
    h.terminal.push_char(key_return);
    EXPECT_EQ(press('N'), Continuation::poll);
    EXPECT_EQ(h.state.display_mode, utc_time);
    EXPECT_EQ(shown().row_text(23, 3, 25), "NAVIGATION mode disabled;");
    EXPECT_EQ(shown().row_text(24, 3, 24), "Set with F10 [F10 + F2].");
    EXPECT_EQ(shown().row_text(25, 24, 4), "[60]");
}

TEST_F(KeyTable, NWithNavigationRunningTogglesTheBigPosition) {
    // State 2 lets N through without the caution. The first press chooses the display and leaves
    // the big view off; the second, in lower case, turns it on.
    h.state.navigation_state = 2;
    press('N');
    EXPECT_EQ(h.state.display_mode, navigation_display);
    EXPECT_FALSE(h.state.big_position_view);
    press('n');
    EXPECT_TRUE(h.state.big_position_view);
}

TEST_F(KeyTable, SStartsAndStopsTheTimerAndZResetsIt) {
    // The timer starts on a whole second, so the fraction of the clock's time is dropped from the
    // expected value as well.
    const double start = std::floor(h.fake.clock.now().seconds);
    EXPECT_EQ(press('s'), Continuation::poll);
    EXPECT_TRUE(h.state.interval_timer.running());
    EXPECT_EQ(h.state.interval_timer.start_seconds, start);
    h.fake.clock.advance(125.0);
    press('S');
    EXPECT_FALSE(h.state.interval_timer.running());
    // The running time is added up when the timer stops: 125 seconds here, then 5 more from the
    // second run make 130. Starting again does not clear the total; Z does.
    EXPECT_EQ(h.state.interval_timer.accumulated_seconds, 125.0);
    press('S');
    h.fake.clock.advance(5.0);
    press('S');
    EXPECT_EQ(h.state.interval_timer.accumulated_seconds, 130.0);
    EXPECT_EQ(press('z'), Continuation::pass);
    EXPECT_FALSE(h.state.interval_timer.running());
    EXPECT_EQ(h.state.interval_timer.accumulated_seconds, 0.0);
}

TEST_F(KeyTable, TimerAcrossMidnightCountsTheWholeDay) {
    // Ten seconds before midnight. Twenty seconds later the clock reads 10 on the next day, so the
    // bare difference is 10 - 86390 = -86380, and the day's 86400 seconds bring it to 20.
    h.fake.clock.set({1991, 12, 20, 86390.0});
    press('S');
    h.fake.clock.advance(20.0);
    press('S');
    EXPECT_EQ(h.state.interval_timer.accumulated_seconds, 20.0);
}

TEST_F(KeyTable, TimerShiftKeepsItsDayWhole) {
    h.state.interval_timer.start_seconds = 1800.0;
    h.state.interval_timer.start_day = 100.0;
    // 1800 - 3600 = -1800 falls before midnight, so 86400 is added to give 84600 and the day goes
    // from 100 to 99. The shift back gives 88200, from which a day is taken off again.
    h.app.shift_interval_timer(-3600.0);
    EXPECT_EQ(h.state.interval_timer.start_seconds, 84600.0);
    EXPECT_EQ(h.state.interval_timer.start_day, 99.0);
    h.app.shift_interval_timer(3600.0);
    EXPECT_EQ(h.state.interval_timer.start_seconds, 1800.0);
    EXPECT_EQ(h.state.interval_timer.start_day, 100.0);
}

TEST_F(KeyTable, F4TurnsClocksOffAndOnAgain) {
    EXPECT_EQ(press_scan(scan::f4), Continuation::pass);
    EXPECT_EQ(h.state.clock_state, clocks_off);
    EXPECT_EQ(h.screen.row_text(1, 70, 10), "Clocks OFF");
    // Blinking is added to the colour number, so the cell is compared with the sum of the two.
    EXPECT_EQ(h.screen.cell(1, 70).foreground, colour::red + colour::blink);
    press_scan(scan::f4);
    EXPECT_EQ(h.state.clock_state, clocks_on);
    // The text is padded to the same ten columns, so it covers the whole of "Clocks OFF".
    EXPECT_EQ(h.screen.row_text(1, 70, 10), "Clocks  ON");
}

TEST_F(KeyTable, AltF4ArmsSimulationFromTheFrozenInstant) {
    // The key still asks for the area to be redrawn, though the clock state does not change.
    EXPECT_EQ(press_scan(scan::alt_f(4)), Continuation::area);
    EXPECT_EQ(h.state.clock_state, clocks_on) << "ALT-F4 does nothing while the clocks run";
    press_scan(scan::f4);
    const double frozen = h.state.instant.local_seconds;
    // The fake clock moves on ten minutes while the display stands still. A simulation that took
    // its start from the clock would be 600 seconds off, far outside the tolerance of one second
    // below.
    h.fake.clock.advance(600.0);
    press_scan(scan::alt_f(4));
    EXPECT_EQ(h.state.clock_state, simulation);
    EXPECT_TRUE(h.state.simulation_armed);
    EXPECT_EQ(h.screen.row_text(1, 70, 10), "SIMULATION");
    EXPECT_EQ(h.screen.cell(1, 70).foreground, colour::yellow);
    EXPECT_NEAR(h.state.instant.local_seconds, frozen, 1.0) << "the simulation runs on from the frozen instant";
    // F4 stops it, and F4 again starts it as SIMULATION while it is armed.
    press_scan(scan::f4);
    EXPECT_EQ(h.state.clock_state, clocks_off);
    press_scan(scan::f4);
    EXPECT_EQ(h.state.clock_state, simulation);
    // ALT-F4 in SIMULATION stops and disarms it.
    press_scan(scan::alt_f(4));
    EXPECT_EQ(h.state.clock_state, clocks_off);
    // Disarming decides what the next F4 does: it now starts the ordinary clocks, where an armed
    // program would go back to SIMULATION.
    EXPECT_FALSE(h.state.simulation_armed);
    press_scan(scan::f4);
    EXPECT_EQ(h.state.clock_state, clocks_on);
}

TEST_F(KeyTable, F4WithJulianCalendarShowsCaution28AndRestoresGregorian) {
    press_scan(scan::f4);
    // Flag 0 stands for the Julian calendar and 1 for the Gregorian. It is set with the clocks
    // already off, so the next F4 is the one that starts them and meets the flag.
    h.state.calendar_flag = 0;
    h.terminal.push_char(key_escape);  // ESC does not close the box
    h.terminal.push_char(key_return);
    press_scan(scan::f4);
    EXPECT_EQ(h.state.clock_state, clocks_on);
    EXPECT_EQ(h.state.calendar_flag, 1);
    EXPECT_EQ(shown().row_text(23, 3, 25), "CALENDAR FLAG restored to");
    EXPECT_EQ(shown().cell(23, 3).background, colour::brown);
    // No key is left over, which shows that the box took the ESC and went on waiting for RETURN.
    EXPECT_EQ(h.terminal.keys_left(), 0u);
}

TEST_F(KeyTable, F4InDynamicalTimeRedrawsTheArea) {
    press('5');
    // The same key returns pass in F4TurnsClocksOffAndOnAgain; in display 5 it asks for the area
    // to be drawn anew.
    EXPECT_EQ(press_scan(scan::f4), Continuation::area);
}

TEST_F(KeyTable, F7StepsTheFormat) {
    // The cycle runs 1, -1, 0 and back to 1, which are the three angle forms.
    EXPECT_EQ(h.state.format_option, 1);
    press_scan(scan::f7);
    EXPECT_EQ(h.state.format_option, -1);
    press_scan(scan::f7);
    EXPECT_EQ(h.state.format_option, 0);
    press_scan(scan::f7);
    EXPECT_EQ(h.state.format_option, 1);
}

TEST_F(KeyTable, AltF7SwapsEquatorialAndNavigationalStyles) {
    press_scan(scan::alt_f(7));
    EXPECT_EQ(h.state.target_view, -1);
    press_scan(scan::alt_f(7));
    EXPECT_EQ(h.state.target_view, 1);
    // The key swaps 1 and -1. View 0, the big one that the 0 key turns on, is left alone.
    h.state.target_view = 0;
    press_scan(scan::alt_f(7));
    EXPECT_EQ(h.state.target_view, 0);
}

TEST_F(KeyTable, AltF9WithIceAndFaDisabledShowsCaution50) {
    h.terminal.push_char(key_return);
    EXPECT_EQ(press_scan(scan::alt_f(9)), Continuation::poll);
    EXPECT_EQ(shown().row_text(23, 3, 24), "ICE and FA are disabled!");
    EXPECT_EQ(shown().cell(23, 3).background, colour::red);
}

TEST_F(KeyTable, F1StartsTheHelpProgramWithTheColourOption) {
    // The colour option is passed to the help program as its argument, so the 3 must turn up in
    // the command line. The fake runner records the line and starts nothing.
    h.state.colour_option = 3;
    EXPECT_EQ(press_scan(scan::f1), Continuation::full);
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "korvaman 3");
}

TEST_F(KeyTable, F1WithoutTheHelpProgramSaysWhereItLooked) {
    h.app.set_executable_directory("/opt/korvalis/bin");
    // The fake runner treats the programs listed here as not found, which leads to the caution box
    // in place of a call.
    h.fake.runner.missing = {"korvaman"};
    h.terminal.push_char(key_return);
    EXPECT_EQ(press_scan(scan::f1), Continuation::full);
    EXPECT_TRUE(h.fake.runner.calls.empty());
    const std::string line = "korvaman not found in /opt/korvalis/bin or in PATH";
    // The width read from the screen is the length of the expected line, so the comparison follows
    // the directory's name.
    EXPECT_EQ(shown().row_text(23, 3, static_cast<int>(line.size())), line);
}

TEST_F(KeyTable, EStartsKorvafonFromTheProgramDirectoryQuoted) {
    // The directory ends in a slash and the program's name is joined on to it directly. Its space
    // is the reason for the quotes: without them a shell would split the path in two.
    h.state.program_directory = "/home/ann/my sky/";
    EXPECT_EQ(press('e'), Continuation::pass);
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "'/home/ann/my sky/KORVAFON'");
}

TEST_F(KeyTable, EWithoutKorvafonSaysWhereItLookedAndRunsNothing) {
    h.state.program_directory = "/home/ann/my sky/";
    h.fake.runner.missing = {"KORVAFON"};
    h.terminal.push_char(key_return);
    // With the box shown the whole screen is to be redrawn, while a successful start returns pass.
    EXPECT_EQ(press('e'), Continuation::full);
    EXPECT_TRUE(h.fake.runner.calls.empty());
    EXPECT_EQ(shown().row_text(23, 3, 39), "KORVAFON not found in /home/ann/my sky/");
    EXPECT_EQ(shown().row_text(22, 2, 24), "[ CAUTION:  Press RETURN");
}

TEST_F(KeyTable, AShiftF9CommandTheShellCannotFindIsNamed) {
    h.state.preset_command = "stellarium --full-screen";
    // A POSIX shell gives the status 127 when it cannot find a command. The command has therefore
    // been run once before the box appears, unlike KORVAFON, whose absence is seen beforehand.
    h.fake.runner.exit_status = 127;
    h.terminal.push_char(key_return);
    EXPECT_EQ(press_scan(scan::shift_f(9)), Continuation::full);
    EXPECT_EQ(h.fake.runner.calls.size(), 1u);
    EXPECT_EQ(shown().row_text(23, 3, 38), "Preset command not found by the shell:");
    EXPECT_EQ(shown().row_text(24, 3, 24), "stellarium --full-screen");
}

TEST_F(KeyTable, AShiftF9CommandThatFailsOtherwiseShowsNothing) {
    h.state.preset_command = "false";
    // Any status of its own is the command's business. No RETURN is queued here, as no box should
    // ask for one.
    h.fake.runner.exit_status = 1;
    EXPECT_EQ(press_scan(scan::shift_f(9)), Continuation::full);  // no box waits for RETURN
    EXPECT_EQ(h.screen.row_text(23, 3, 38).find("not found"), std::string::npos);
}

TEST_F(KeyTable, F9StartsTheShellAfterItsMessage) {
    EXPECT_EQ(press_scan(scan::f9), Continuation::full);
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    // An empty command line stands for the interactive shell itself.
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "");
    EXPECT_EQ(shown().row_text(1, 1, 32), "Enter exit to return to KORVALIS");
    EXPECT_EQ(shown().cell(1, 1).foreground, colour::light_red);
}

TEST_F(KeyTable, ShiftF9RunsThePresetCommandOnlyWhenOneIsSet) {
    // Without a preset command the key still asks for a full redraw, but the runner is not called.
    EXPECT_EQ(press_scan(scan::shift_f(9)), Continuation::full);
    EXPECT_TRUE(h.fake.runner.calls.empty());
    h.state.preset_command = "date";
    press_scan(scan::shift_f(9));
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "date");
}

TEST_F(KeyTable, AltF5LoadsPolarisAndTracksIt) {
    h.state.targets.target.number = 23;
    // A minor planet left active would go on competing with the star just loaded, so the key must
    // clear this flag as well as set the number to 0.
    h.state.targets.minor_planet_active = true;
    press_scan(scan::alt_f(5));
    EXPECT_EQ(h.state.targets.target.number, 0);
    EXPECT_EQ(h.state.display_mode, tracking);
    EXPECT_FALSE(h.state.targets.minor_planet_active);
}

TEST_F(KeyTable, F2AndF10PutDisplayClockStateAndInstantBack) {
    for (int key : {scan::f2, scan::f10}) {
        press('7');
        press_scan(scan::f4);
        const double jd = h.state.instant.utc_jd;
        if (key == scan::f2) {  // every default, to the screen, and the last wait
            h.terminal.push_text("\r\r\r\r");
            h.terminal.push_idle();
            h.terminal.push_char(' ');
        }
        if (key == scan::f10) h.terminal.push_char(key_return);  // leaves the navigation menu
        press_scan(key);
        EXPECT_EQ(h.state.display_mode, date_info);
        EXPECT_EQ(h.state.clock_state, clocks_off);
        EXPECT_EQ(h.state.instant.utc_jd, jd);
        press_scan(scan::f4);
    }
}

// Stepping keys of the tracking display move through the 58 table stars.
struct StarStep {
    int from;
    int key;
    int to;
};

// The test framework finds this by argument-dependent lookup, so it must stand in the namespace of
// the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const StarStep& c, std::ostream* os) { *os << "star " << c.from << " key " << c.key << " -> " << c.to; }

// The parameter comes through WithParamInterface because KeyTable already derives from Test;
// TestWithParam would bring in a second Test base.
class TrackingSteps : public KeyTable, public ::testing::WithParamInterface<StarStep> {};

TEST_P(TrackingSteps, MoveThroughTheStarTable) {
    press('0');
    h.state.targets.target.number = GetParam().from;
    EXPECT_EQ(press_scan(GetParam().key), Continuation::area);
    EXPECT_EQ(h.state.targets.target.number, GetParam().to);
}

// The stepping keys and the months by name, for the cases' names.
std::string key_name(int key) {
    switch (key) {
    case scan::up: return "Up";
    case scan::down: return "Down";
    case scan::page_up: return "PageUp";
    case scan::page_down: return "PageDown";
    case scan::home: return "Home";
    case scan::left: return "Left";
    case scan::right: return "Right";
    default: return "Key" + std::to_string(key);
    }
}

std::string month_name(int month) {
    constexpr const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? names[month - 1] : "Month" + std::to_string(month);
}

INSTANTIATE_TEST_SUITE_P(Stars, TrackingSteps,
                         ::testing::Values(StarStep{0, scan::up, 1}, StarStep{57, scan::up, 0},
                                           StarStep{0, scan::down, 57}, StarStep{10, scan::down, 9},
                                           StarStep{50, scan::page_up, 0}, StarStep{40, scan::page_up, 50},
                                           StarStep{5, scan::page_down, 50}, StarStep{15, scan::page_down, 5},
                                           StarStep{33, scan::home, 0}),
                         [](const auto& tested) {
                             return "From" + std::to_string(tested.param.from) + key_name(tested.param.key) + "To" +
                                    std::to_string(tested.param.to);
                         });

TEST_F(KeyTable, TrackingStepsIgnoreCatalogTargetsAndMoveBodies) {
    press('0');
    // A negative number marks a catalog star, which has no neighbours in the table, so the key is
    // ignored.
    h.state.targets.target.number = -9999;
    EXPECT_EQ(press_scan(scan::up), Continuation::poll);
    EXPECT_EQ(h.state.targets.target.number, -9999);
    h.state.targets.target.number = 109;
    // The index and the number are set as a pair: 109 goes with index 8, just as the Moon's 111
    // goes with index 10 below.
    h.state.body_index = 8;
    press_scan(scan::up);
    EXPECT_EQ(h.state.body_index, 9);
    // The Moon follows the comet slot, then the bodies go round to Mercury.
    press_scan(scan::up);
    EXPECT_EQ(h.state.body_index, 10);
    EXPECT_EQ(h.state.targets.target.number, 111);
    press_scan(scan::up);
    EXPECT_EQ(h.state.body_index, 1);
    press_scan(scan::down);
    EXPECT_EQ(h.state.body_index, 10);
    press_scan(scan::down);
    EXPECT_EQ(h.state.body_index, 9);
}

TEST_F(KeyTable, EndChoosesTrackingFromAnyDisplayButTheCalendar) {
    press('3');
    EXPECT_EQ(press_scan(scan::end), Continuation::area);
    EXPECT_EQ(h.state.display_mode, tracking);
    press('6');
    // In the calendar END does not choose tracking, and the display stays as it is.
    press_scan(scan::end);
    EXPECT_EQ(h.state.display_mode, calendar_display);
}

TEST_F(KeyTable, ClockDisplaysStepTheirSecondClockSelector) {
    press('3');
    EXPECT_EQ(h.state.second_clock_selector[3], 3);
    // The selector runs from 1 to 10 and wraps: eight steps up from 3 end at 1, and one step down
    // from there gives 10. HOME puts back the display's own number.
    for (int expected : {4, 5, 6, 7, 8, 9, 10, 1}) {
        press_scan(scan::up);
        EXPECT_EQ(h.state.second_clock_selector[3], expected);
    }
    press_scan(scan::down);
    EXPECT_EQ(h.state.second_clock_selector[3], 10);
    press_scan(scan::home);
    EXPECT_EQ(h.state.second_clock_selector[3], 3);
    EXPECT_EQ(press_scan(scan::right), Continuation::poll);
    EXPECT_EQ(h.state.second_clock_selector[2], 2) << "each display has its own selector";
}

struct CalendarStep {
    int month, year, key, to_month, to_year;
};

void PrintTo(const CalendarStep& c, std::ostream* os) {
    *os << c.month << "/" << c.year << " key " << c.key << " -> " << c.to_month << "/" << c.to_year;
}

// Built like TrackingSteps: the same started program, with one row of the table below for each
// test.
class CalendarSteps : public KeyTable, public ::testing::WithParamInterface<CalendarStep> {};

TEST_P(CalendarSteps, SkipYearZero) {
    const CalendarStep& c = GetParam();
    press('6');
    h.state.calendar_month = c.month;
    h.state.calendar_year = c.year;
    // Starts from the other view to show that a step puts it back to 1. This holds even for the
    // rows where the month and year stay where they are.
    h.state.calendar_view = -1;
    EXPECT_EQ(press_scan(c.key), Continuation::area);
    EXPECT_EQ(h.state.calendar_month, c.to_month);
    EXPECT_EQ(h.state.calendar_year, c.to_year);
    EXPECT_EQ(h.state.calendar_view, 1);
}

INSTANTIATE_TEST_SUITE_P(Months, CalendarSteps,
                         ::testing::Values(CalendarStep{5, -1, scan::up, 5, 1}, CalendarStep{5, 1, scan::down, 5, -1},
                                           CalendarStep{5, -10, scan::page_up, 5, 1},
                                           CalendarStep{5, 10, scan::page_down, 5, -1},
                                           CalendarStep{5, 1991, scan::page_up, 5, 2001},
                                           CalendarStep{1, 1, scan::left, 12, -1},
                                           CalendarStep{12, -1, scan::right, 1, 1},
                                           CalendarStep{12, 1991, scan::right, 1, 1992},
                                           CalendarStep{7, 1500, scan::home, 12, 1991},
                                           // The page stops where four year digits end.
                                           CalendarStep{5, 9995, scan::page_up, 5, 9999},
                                           CalendarStep{5, 9999, scan::up, 5, 9999},
                                           CalendarStep{12, 9999, scan::right, 12, 9999},
                                           CalendarStep{5, -9995, scan::page_down, 5, -9999},
                                           CalendarStep{1, -9999, scan::left, 1, -9999}),
                         [](const auto& tested) {
                             const CalendarStep& step = tested.param;
                             const std::string from = month_name(step.month) + " " + std::to_string(step.year);
                             const std::string to = month_name(step.to_month) + " " + std::to_string(step.to_year);
                             return testing::case_name(from + " " + key_name(step.key) + " to " + to);
                         });

TEST_F(KeyTable, SolarPagesStepWithPageKeysAndDaysOnlyWithClocksOff) {
    press('8');
    // One page down from page 0 wraps to the last page. The two page-up keys further on go from 5
    // over 6 back to 0.
    press_scan(scan::page_down);
    EXPECT_EQ(h.state.solar_page, 6);  // the lunar page ends the cycle
    press_scan(scan::page_down);
    EXPECT_EQ(h.state.solar_page, 5);
    press_scan(scan::page_up);
    press_scan(scan::page_up);
    EXPECT_EQ(h.state.solar_page, 0);
    press_scan(scan::page_up);
    press_scan(scan::home);
    EXPECT_EQ(h.state.solar_page, 0);
    EXPECT_EQ(press_scan(scan::up), Continuation::poll) << "days step only with the clocks OFF";
    // The date is frozen before it is read, so one step must differ by exactly 1.0. The two steps
    // down then start from jd + 1 and end at jd - 1.
    press_scan(scan::f4);
    const double jd = h.state.instant.jd;
    EXPECT_EQ(press_scan(scan::up), Continuation::pass);
    EXPECT_EQ(h.state.instant.jd, jd + 1.0);
    press_scan(scan::down);
    press_scan(scan::down);
    EXPECT_EQ(h.state.instant.jd, jd - 1.0);
}

TEST_F(KeyTable, IntervalTimerPageKeysMoveItsStartDay) {
    press('T');
    // Starting the timer sets its start day to today, which is the upper limit that the page-down
    // key is tested against.
    press('S');
    const double day = h.state.interval_timer.start_day;
    EXPECT_EQ(press_scan(scan::page_down), Continuation::poll);
    EXPECT_EQ(h.state.interval_timer.start_day, day) << "the start never moves past today";
    press_scan(scan::page_up);
    EXPECT_EQ(h.state.interval_timer.start_day, day - 1.0);
    press_scan(scan::page_down);
    EXPECT_EQ(h.state.interval_timer.start_day, day);
    EXPECT_EQ(press_scan(scan::up), Continuation::poll);
    press_scan(scan::home);
    EXPECT_EQ(h.state.display_mode, local_time);
}

TEST_F(KeyTable, PlanetDisplayStepsBodiesAndHomeGoesToLocalTime) {
    press('9');
    h.state.body_index = 1;
    press_scan(scan::down);
    EXPECT_EQ(h.state.body_index, 10);  // the Moon, after the comet slot
    press_scan(scan::down);
    EXPECT_EQ(h.state.body_index, 9);
    // The 9 above turned the view to 1, so this page key flips it to 0, as a second 9 would.
    press_scan(scan::page_up);
    EXPECT_EQ(h.state.planet_view, 0);
    press_scan(scan::home);
    EXPECT_EQ(h.state.display_mode, local_time);
}

TEST_F(KeyTable, OtherDisplaysGoHomeToLocalTime) {
    press('7');
    EXPECT_EQ(press_scan(scan::up), Continuation::poll);
    // The page key asks for a redraw but leaves the display alone, whereas the arrow before it is
    // ignored altogether.
    EXPECT_EQ(press_scan(scan::page_up), Continuation::area);
    EXPECT_EQ(h.state.display_mode, date_info);
    press_scan(scan::home);
    EXPECT_EQ(h.state.display_mode, local_time);
}

TEST_F(KeyTable, EscapeExits) { EXPECT_EQ(press(key_escape), Continuation::exit); }

}  // namespace
}  // namespace korvalis
