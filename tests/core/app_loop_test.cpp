// The program's life on the scripted terminal and the fake clock: title,
// start-up ESC, the once-a-second pass, the alarm, displays that fall back.
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <gtest/gtest.h>

#include "console/caution_box.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;
namespace fs = std::filesystem;

constexpr const char* tune = "MB O2 <G>GFEC+DA2 <B>BAGF+G>C2 DC<BAGFEDA2<B2>C1";

// The 30 counts screen cells, not bytes: the box character at the left takes three bytes in UTF-8
// but one cell.
bool shows_main_screen(const Screen& screen) { return screen.row_text(1, 1, 30) == "║  KORVALIS Astronomical Clock"; }

// Owns a directory under the system's temporary path. The process id keeps test programs running
// side by side apart, the counter keeps objects within one program apart: process 812 gets
// korvalis-test-812-0, then korvalis-test-812-1.
class ScratchDirectory {
public:
    ScratchDirectory() : path_(fs::temp_directory_path() / ("korvalis-test-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(counter_++))) {
        fs::create_directories(path_);
    }
    // Everything in the directory goes with the object, so a test must look at the files before
    // the object leaves its scope.
    ~ScratchDirectory() { fs::remove_all(path_); }
    std::string str() const { return path_.string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    static inline int counter_ = 0;
};

TEST(StartUp, TitleStaysAtLeastThreeSeconds) {
    AppHarness h;
    // -1 stands for not seen yet. It lets only the first sighting be kept, and if the main screen
    // never comes up, the ASSERT_GE below fails on it.
    double main_screen_at = -1.0;
    h.on_idle = [&] {
        if (main_screen_at < 0 && shows_main_screen(h.terminal.last_frame())) main_screen_at = h.elapsed();
    };
    h.char_at(5.0, key_escape);
    h.run();
    ASSERT_GE(main_screen_at, 3.0);
    EXPECT_LT(main_screen_at, 3.5);
}

TEST(StartUp, TitleWaitEndsAtOnceWhenTheClockPassesMidnight) {
    // The computer's clock keeps UTC: its midnight is 19h at the USNO.
    AppHarness h({1991, 12, 31, 19 * 3600.0 - 0.5});
    double main_screen_at = -1.0;
    h.on_idle = [&] {
        if (main_screen_at < 0 && shows_main_screen(h.terminal.last_frame())) main_screen_at = h.elapsed();
    };
    h.char_at(5.0, key_escape);
    h.run();
    // UTC midnight comes half a second into the run, and the seconds of the day fall from 86400 to
    // 0. The title must give way then, within the first second, instead of standing its three
    // seconds.
    ASSERT_GE(main_screen_at, 0.0);
    EXPECT_LT(main_screen_at, 1.0);
}

TEST(StartUp, TitleScreenShowsBannerNameAndLoadingMessage) {
    AppHarness h;
    Screen title;
    h.on_idle = [&] {
        if (h.elapsed() > 1.0 && h.elapsed() < 1.1) title = h.terminal.last_frame();
    };
    h.char_at(4.0, key_escape);
    h.run();
    EXPECT_EQ(title.row_text(14, 17, 49), "Astronomical Clock and Celestial Tracking Program");
    EXPECT_EQ(title.row_text(15, 29, 25), "with Celestial Navigation");
    EXPECT_EQ(title.cell(14, 17).foreground, colour::yellow);
    EXPECT_EQ(title.row_text(24, 1, 34), "Initializing data, please wait ...");
    EXPECT_EQ(title.cell(24, 1).foreground, colour::light_red + colour::blink);
    EXPECT_EQ(title.cell(6, 18).foreground, colour::light_magenta);
    EXPECT_NE(title.cell(6, 18).ch, ' ');
}

TEST(StartUp, EscapeDuringLoadingEndsWithFarewellAtRow24AndWritesNoSettings) {
    ScratchDirectory directory;
    AppHarness h;
    h.terminal.push_char(key_escape);
    EXPECT_EQ(h.run({directory.str()}), 0);
    const Screen& screen = h.terminal.last_frame();
    // The loading message fills 34 cells of this row and the farewell 26. The nine spaces that
    // take the comparison to cell 35 show that nothing of the message is left behind.
    EXPECT_EQ(screen.row_text(24, 1, 35), "Thanks for using KORVALIS!         ");
    EXPECT_EQ(screen.cell(24, 18).foreground, colour::light_magenta);
    EXPECT_FALSE(shows_main_screen(screen));
    EXPECT_FALSE(fs::exists(directory.path() / "KORVALIS.INI"));
    EXPECT_LT(h.elapsed(), 3.0);
}

TEST(StartUp, EscapeDuringTitleWaitEndsAtOnce) {
    AppHarness h;
    h.char_at(1.5, key_escape);
    h.run();
    EXPECT_LT(h.elapsed(), 2.0);
    EXPECT_EQ(h.terminal.last_frame().row_text(24, 1, 26), "Thanks for using KORVALIS!");
    EXPECT_EQ(h.state.calendar_year, 2000) << "start-up ended before the main loop";
}

TEST(StartUp, FileNamesFollowTheProgramDirectory) {
    AppHarness h;
    h.char_at(3.5, key_escape);
    h.run({"/srv/Sky Data", "/R"});
    EXPECT_EQ(h.state.program_directory, "/srv/Sky Data/");
    EXPECT_EQ(h.state.settings_file, "/srv/Sky Data/KORVALIS.INI");
    EXPECT_EQ(h.state.star_catalog_file, "/srv/Sky Data/KORVALIS.CC1");
    EXPECT_EQ(h.state.minor_planet_file, "/srv/Sky Data/KORVALIS.MPC");
    EXPECT_EQ(h.state.city_file, "/srv/Sky Data/KORVALIS.CTY");
    EXPECT_EQ(h.state.colour_option, 2);
}

TEST(MainLoop, MainScreenHasHeaderStatusAndIndicator) {
    AppHarness h;
    Screen seen;
    h.on_idle = [&] {
        if (h.elapsed() > 4.0 && h.elapsed() < 4.1) seen = h.terminal.last_frame();
    };
    h.char_at(5.0, key_escape);
    h.run();
    EXPECT_EQ(seen.row_text(1, 1, 50), "║  KORVALIS Astronomical Clock     Version 9117  ║");
    EXPECT_EQ(seen.cell(1, 3).foreground, colour::bright_white);
    EXPECT_EQ(seen.cell(1, 3).background, colour::blue);
    EXPECT_EQ(seen.cell(1, 40).foreground, colour::white);
    EXPECT_EQ(seen.row_text(1, 52, 16), "F1=HELP ESC=QUIT");
    EXPECT_EQ(seen.cell(1, 52).foreground, colour::green);
    EXPECT_EQ(seen.cell(1, 60).foreground, colour::white);
    EXPECT_EQ(seen.row_text(1, 70, 10), "Clocks  ON");
    EXPECT_EQ(seen.cell(1, 70).foreground, colour::light_green);
    EXPECT_EQ(seen.row_text(3, 56, 8), "UTC DATE");
    EXPECT_EQ(seen.row_text(18, 35, 14), "UTC JULIAN DAY");
    EXPECT_EQ(seen.row_text(3, 1, 1), "╔");
    EXPECT_EQ(seen.row_text(16, 50, 1), "╝");
}

TEST(MainLoop, OnePassForEveryWholeSecondOfTheClock) {
    AppHarness h;
    long passes_at_4 = -1, passes_at_14 = -1;
    h.on_idle = [&] {
        // Each count is kept from the first idle call at or after its time. No key arrives between
        // the two, which matters because a display key runs a pass of its own.
        if (passes_at_4 < 0 && h.elapsed() >= 4.0) passes_at_4 = h.app.passes();
        if (passes_at_14 < 0 && h.elapsed() >= 14.0) passes_at_14 = h.app.passes();
    };
    h.char_at(14.5, key_escape);
    h.run();
    EXPECT_EQ(passes_at_14 - passes_at_4, 10);
}

TEST(MainLoop, EscapeEndsWithBannerAndFarewell) {
    AppHarness h;
    h.char_at(4.0, key_escape);
    h.run();
    const Screen& screen = h.terminal.last_frame();
    // ESC in the main loop puts the farewell on row 15 below the banner; ESC during start-up puts
    // it on row 24.
    EXPECT_EQ(screen.row_text(15, 1, 26), "Thanks for using KORVALIS!");
    EXPECT_EQ(screen.cell(15, 1).foreground, colour::white);
    EXPECT_EQ(screen.cell(15, 18).foreground, colour::light_magenta);
    EXPECT_EQ(screen.cell(6, 18).foreground, colour::light_magenta);
    EXPECT_NE(screen.cell(6, 18).ch, ' ');
    EXPECT_EQ(h.app.farewell_lines().back(), "Thanks for using KORVALIS!");
}

TEST(MainLoop, EndingSetsTheClocksBackOn) {
    AppHarness h;
    h.scan_at(4.0, scan::f4);
    h.char_at(5.0, key_escape);
    h.run();
    EXPECT_EQ(h.state.clock_state, clocks_on);
}

struct AlarmCase {
    const char* name;
    double alarm_offset;  // alarm time minus the clock at the loop's start
    bool goes_off;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AlarmCase. Failures then show the case's name in place of its raw bytes.
void PrintTo(const AlarmCase& c, std::ostream* os) { *os << c.name; }

class AlarmTest : public ::testing::TestWithParam<AlarmCase> {};

TEST_P(AlarmTest, GoesOffOnlyWithinAnHourOfItsTime) {
    const AlarmCase& c = GetParam();
    AppHarness h;
    h.arm();
    ASSERT_TRUE(h.app.start_up({}));
    // start_up and main_loop are called apart here because the title uses up some seconds. The
    // offset is counted from the clock as it stands afterwards, or an alarm due in two seconds
    // would be overdue by the time the loop begins.
    const double now = read_system_time(h.fake.clock, h.state.zone_offset_seconds);
    h.state.alarm_set = true;
    h.state.alarm_seconds = now + c.alarm_offset;
    h.char_at(h.elapsed() + 3.0, key_escape);
    h.app.main_loop();
    EXPECT_EQ(h.state.alarm_set, !c.goes_off);
    if (c.goes_off) {
        ASSERT_EQ(h.fake.sound.played.size(), 1u);
        EXPECT_EQ(h.fake.sound.played[0], tune);
        // A stopped interval timer starts when the alarm goes off.
        EXPECT_TRUE(h.state.interval_timer.running());
        EXPECT_EQ(h.state.interval_timer.accumulated_seconds, 0.0);
        // The timer runs on the computer's clock, which keeps UTC.
        const double zone = static_cast<double>(h.state.zone_offset_seconds);
        // An overdue alarm rings at the loop's start, not at its own time: for -1800 the max gives
        // 0 and the timer starts at now, while 2 gives now + 2. Subtracting the zone turns local
        // seconds into UTC; with -18000 that adds five hours. One second is allowed because the
        // loop works in whole-second passes.
        EXPECT_NEAR(h.state.interval_timer.start_seconds, now - zone + std::max(0.0, c.alarm_offset), 1.0);
    } else {
        EXPECT_TRUE(h.fake.sound.played.empty());
        EXPECT_FALSE(h.state.interval_timer.running());
    }
}

// The hour is an open limit: an alarm 3600 s overdue already stays silent. An alarm that does not
// ring stays set, whether it is too old or still to come.
INSTANTIATE_TEST_SUITE_P(Alarms, AlarmTest,
                         ::testing::Values(AlarmCase{"half_an_hour_overdue", -1800.0, true},
                                           AlarmCase{"just_due", 0.0, true},
                                           AlarmCase{"due_in_two_seconds", 2.0, true},
                                           AlarmCase{"an_hour_and_a_second_overdue", -3601.0, false},
                                           AlarmCase{"exactly_an_hour_overdue", -3600.0, false},
                                           AlarmCase{"later_today", 7200.0, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(MainLoop, AlarmCountdownWithoutAlarmFallsBackToThePreviousDisplay) {
    AppHarness h;
    h.char_at(3.5, '2');
    h.char_at(4.0, 'a');
    h.char_at(5.0, key_escape);
    h.run();
    EXPECT_EQ(h.state.display_mode, utc_time);
}

TEST(MainLoop, AlarmCountdownStaysWhileAnAlarmIsSet) {
    AppHarness h;
    h.arm();
    ASSERT_TRUE(h.app.start_up({}));
    h.state.alarm_set = true;
    // The remainder keeps the alarm time within one day: 82800 + 7200 = 90000 becomes 3600.
    h.state.alarm_seconds = std::fmod(std::floor(h.fake.clock.now().seconds) + 7200.0, 86400.0);
    h.char_at(h.elapsed() + 0.5, 'A');
    h.char_at(h.elapsed() + 1.5, key_escape);
    h.app.main_loop();
    EXPECT_EQ(h.state.display_mode, alarm_countdown);
    EXPECT_EQ(h.terminal.last_frame().row_text(3, 2, 24), "[ TIME TO PRESET ALARM ]");
}

TEST(MainLoop, NavigationDisplayFallsBackWhileNavigationIsOff) {
    AppHarness h;
    h.arm();
    ASSERT_TRUE(h.app.start_up({}));
    h.state.display_mode = navigation_display;
    // Both modes are set by hand, and navigation is not switched on here; the loop has to notice
    // that and take the previous display.
    h.state.previous_display_mode = local_sidereal;
    h.char_at(h.elapsed() + 1.0, key_escape);
    h.app.main_loop();
    EXPECT_EQ(h.state.display_mode, local_sidereal);
}

TEST(MainLoop, HourlyBellRingsOnlyInDisplayOneWithClocksOn) {
    for (int display : {1, 2}) {
        // The clock starts at 13:59:55, so the hour strikes 5 s into the run: after the display
        // key at 3.2 and before ESC at 7.0.
        AppHarness h({1991, 12, 20, 3600.0 * 14 - 5.0});
        h.char_at(3.2, '0' + display);
        h.char_at(7.0, key_escape);
        h.run();
        EXPECT_EQ(h.terminal.bells(), display == 1 ? 1 : 0) << "display " << display;
    }
}

TEST(MainLoop, KeysFasterThanThePassesAreAllHandledInOrder) {
    AppHarness h;
    h.arm();
    ASSERT_TRUE(h.app.start_up({}));
    const long passes_before = h.app.passes();
    h.state.body_index = 4;  // a body is chosen, so 9 shows it without asking for one
    // Forty keys arrive at once, well within one second of the clock.
    for (int i = 0; i < 39; ++i) h.terminal.push_char("0123456789"[i % 10]);
    h.terminal.push_char('3');
    h.char_at(h.elapsed() + 0.5, key_escape);
    h.app.main_loop();
    EXPECT_EQ(h.state.display_mode, local_sidereal);
    // The pushed keys run from 0 to 9 over and over, and the 39th (i = 38) is an 8. The 3 after it
    // is the fortieth, so a lost or misplaced key near the end would leave another pair of
    // displays here.
    EXPECT_EQ(h.state.previous_display_mode, 8);
    // Each display key redraws the area and runs one pass; none is lost or merged.
    EXPECT_GE(h.app.passes() - passes_before, 40);
}

TEST(MainLoop, UnexpectedFailureShowsMessage99AndEndsWithoutFarewell) {
    AppHarness h;
    h.arm();
    ASSERT_TRUE(h.app.start_up({}));
    h.fake.runner.fail_with = 53;  // KORVAFON's start fails as a missing file
    bool box_seen = false;
    // main_loop does not return here but throws, so the box is looked for in the frames shown
    // meanwhile and a hit is remembered.
    h.on_idle = [&] {
        const Screen& frame = h.terminal.last_frame();
        if (frame.row_text(23, 3, 24) == "KORVALIS fault: ERR = 53" && frame.row_text(24, 3, 14) == "File not found")
            box_seen = true;
    };
    h.char_at(h.elapsed() + 0.5, 'E');
    h.char_at(h.elapsed() + 1.0, 'x');
    h.char_at(h.elapsed() + 1.5, key_return);
    EXPECT_THROW(h.app.main_loop(), FatalExit);
    EXPECT_TRUE(box_seen);
    EXPECT_TRUE(h.app.farewell_lines().empty());
}

}  // namespace
}  // namespace korvalis
