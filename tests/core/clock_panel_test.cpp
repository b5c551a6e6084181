// The running clocks on the whole program: the panel and the big clocks tick
// once a second with the fake clock, and the automatic daylight change moves
// the local time while the computer's clock keeps UTC.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/big_clock_rows.h"
#include "core/screen_calls.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;
using testing::big_rows;
using testing::rows_of;

constexpr double hours = 3600.0;


// Starts the program at a fake instant, lets `setup` change the state after
// start-up, and records the frame shown at each whole second of the clock,
// keyed by the clock's time seen at UTC-5 (the USNO's standard time).
class RunningClocks {
public:
    explicit RunningClocks(ClockReading start) : h(start) {}

    void run(double seconds, const std::function<void(ProgramState&)>& setup = {}) {
        h.on_idle = [this, seconds] {
            FakeClock eastern_standard(h.fake.clock.now());
            eastern_standard.advance(-AppHarness::usno_hours_behind_utc * hours);
            frames[clock_key(eastern_standard.now())] = h.terminal.last_frame();
            if (h.app.passes() >= static_cast<long>(seconds)) h.terminal.push_char(key_escape);
        };
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        if (setup) setup(h.state);
        h.app.main_loop();
    }
    static std::string clock_key(const ClockReading& t) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %05d", t.year, t.month, t.day, static_cast<int>(t.seconds));
        return text;
    }

    AppHarness h;
    std::map<std::string, Screen> frames;  // the last frame presented at each second of the clock
};

TEST(RunningClocks, PanelAndBigClockTickOncePerSecond) {
    RunningClocks r({1991, 12, 20, 12 * hours});
    r.run(6);
    ASSERT_GE(r.frames.size(), 6u);
    // The observer at USNO keeps Eastern Standard Time: UT is five hours on.
    int checked = 0;
    for (int s = 4; s <= 8; ++s) {
        const std::string key = RunningClocks::clock_key({1991, 12, 20, 12 * hours + s});
        if (!r.frames.count(key)) continue;
        const Screen& frame = r.frames.at(key);
        char local[16], ut[16];
        std::snprintf(local, sizeof local, "12:00:%02d", s);
        std::snprintf(ut, sizeof ut, "17:00:%02d", s);
        EXPECT_EQ(frame.row_text(10, 71, 8), local) << frame.dump();
        EXPECT_EQ(frame.row_text(10, 56, 8), ut);
        EXPECT_EQ(frame.row_text(5, 70, 10), "20-12-1991");
        EXPECT_EQ(frame.row_text(20, 56, 8), "UTC -5.0");
        EXPECT_EQ(frame.cell(10, 71).foreground, colour::bright_white);
        EXPECT_EQ(frame.cell(10, 71).background, colour::blue);
        // Display 1 with its own selector: one big clock of local time.
        EXPECT_EQ(rows_of(frame, 7, 6), big_rows(local, 7, 6)) << frame.dump();
        EXPECT_NE(frame.row_text(3, 1, 50).find(" EST = EASTERN STANDARD TIME  Zone R "), std::string::npos);
        ++checked;
    }
    EXPECT_GE(checked, 4);
    EXPECT_EQ(r.h.state.local_zone_abbreviation, "EST");
}

TEST(RunningClocks, DisplayTwoWithASecondClockShowsBothWithLabels) {
    RunningClocks r({1991, 12, 20, 12 * hours});
    r.run(3, [](ProgramState& s) {
        s.display_mode = utc_time;
        s.second_clock_selector[2] = 9;  // Mountain time
    });
    const Screen& frame = r.h.terminal.last_frame();
    const std::string ut = r.h.state.instant.ut_time_text;
    EXPECT_EQ(rows_of(frame, 5, 5), big_rows(ut, 5, 5)) << frame.dump();
    EXPECT_EQ(frame.row_text(7, 46, 4), "UTC ");
    EXPECT_EQ(frame.row_text(13, 46, 4), "MST ");
    EXPECT_EQ(frame.cell(11, 5).foreground, colour::yellow);
    EXPECT_NE(frame.row_text(3, 1, 50).find(" UTC = COORDINATED UNIVERSAL TIME "), std::string::npos);
}

TEST(RunningClocks, DynamicalTimeIsLabelledByItsEra) {
    RunningClocks r({1991, 12, 20, 12 * hours});
    r.run(3, [](ProgramState& s) {
        s.display_mode = dynamical_time;
        s.second_clock_selector[5] = 2;
    });
    EXPECT_EQ(r.h.state.dynamical_time_label, "TDT");
    EXPECT_EQ(r.h.terminal.last_frame().row_text(7, 46, 4), "TDT ");
}

TEST(RunningClocks, HourlyBellRingsInTheLocalTimeDisplay) {
    RunningClocks r({1991, 12, 20, 13 * hours - 6});
    r.run(6);
    EXPECT_EQ(r.h.terminal.bells() + r.h.screen.pending_bells(), 1);
}

TEST(RunningClocks, ADayStepWithTheClocksOffStaysOnThePanel) {
    RunningClocks r({1991, 12, 20, 12 * hours});
    r.h.scan_at(4.0, scan::f4);
    r.h.scan_at(5.0, scan::up);
    r.run(9, [](ProgramState& s) { s.display_mode = solar_data; });
    EXPECT_EQ(r.h.state.clock_state, clocks_off);
    const Screen& frame = r.h.terminal.last_frame();
    EXPECT_EQ(frame.row_text(5, 70, 10), "21-12-1991") << frame.dump();
    // The time stands where the clocks stopped, pass after pass.
    const std::string stopped = frame.row_text(10, 71, 8);
    EXPECT_LT(stopped, "12:00:05");
    const std::string later = RunningClocks::clock_key({1991, 12, 20, 12 * hours + 7});
    ASSERT_TRUE(r.frames.count(later));
    EXPECT_EQ(r.frames.at(later).row_text(10, 71, 8), stopped);
    EXPECT_EQ(frame.row_text(10, 56, 3), "17:");
}

struct DaylightCase {
    const char* why;
    ClockReading start;
    int flag_before;
    int flag_after;
    double clock_after;  // the hour the program's clock reads just after the change
};

TEST(AutomaticDaylight, TheLocalTimeMovesAtTwoInTheMorningAndTheClockKeepsUtc) {
    const DaylightCase cases[] = {
        {"spring 1991", {1991, 4, 7, 2 * hours - 8}, 0, 1, 3 * hours},
        {"autumn 1991", {1991, 10, 27, 2 * hours - 8}, 1, 0, 1 * hours},
        {"spring 2026", {2026, 3, 8, 2 * hours - 8}, 0, 1, 3 * hours},
        {"autumn 2026", {2026, 11, 1, 2 * hours - 8}, 1, 0, 1 * hours},
    };
    for (const DaylightCase& c : cases) {
        // The start is given in standard time; in autumn the local time
        // shown is an hour later until the change.
        RunningClocks r({c.start.year, c.start.month, c.start.day, c.start.seconds - 3600.0 * c.flag_before});
        r.run(12, [&c](ProgramState& s) {
            s.daylight_mode = 1;
            s.daylight_flag = c.flag_before;
        });
        EXPECT_EQ(r.h.state.daylight_flag, c.flag_after) << c.why;
        EXPECT_LT(r.h.elapsed(), 20.0) << c.why << ": the computer's clock is not moved";
        const double local = r.h.state.instant.local_seconds;
        EXPECT_GE(local, c.clock_after) << c.why;
        EXPECT_LT(local, c.clock_after + 10) << c.why << ": the local time moved by one hour, once";
        EXPECT_EQ(r.h.state.zone_offset_seconds, (c.flag_after - 5) * hours) << c.why;
        // UT runs on without a jump.
        EXPECT_EQ(r.h.state.instant.ut_time_text.substr(0, 5), c.flag_before ? "06:00" : "07:00") << c.why;
    }
}

TEST(AutomaticDaylight, TheClockOnUtStaysAndOnlyTheLocalTimeMoves) {
    // A UT TIME ZONE OFFSET of 0; 07:00 UT is 02:00 Eastern Standard Time.
    RunningClocks r({1991, 4, 7, 2 * hours - 8});
    r.run(12, [](ProgramState& s) {
        s.daylight_mode = 2;
        s.clock_ut_offset_seconds = 0;
    });
    EXPECT_EQ(r.h.state.daylight_flag, 1);
    EXPECT_LT(r.h.elapsed(), 20.0) << "the computer's clock is not moved";
    EXPECT_EQ(r.h.state.clock_ut_offset_seconds, 0);
    EXPECT_EQ(r.h.state.instant.local_time_text.substr(0, 5), "03:00");
    EXPECT_EQ(r.h.state.instant.ut_time_text.substr(0, 5), "07:00");
}

TEST(ShiftSystemClock, CarriesTheUtOffsetAndLeavesTheClockOnUtc) {
    AppHarness h({1991, 12, 31, 23.5 * hours});
    h.arm(1e9);
    ASSERT_TRUE(h.app.start_up({}));
    const double before = h.elapsed();
    h.state.clock_ut_offset_seconds = -18000;
    shift_system_clock(h.app, 1);
    EXPECT_EQ(h.state.clock_ut_offset_seconds, -14400);
    EXPECT_DOUBLE_EQ(h.elapsed(), before) << "the computer's clock keeps UTC";
    shift_system_clock(h.app, -1);
    EXPECT_EQ(h.state.clock_ut_offset_seconds, -18000);
    h.state.clock_ut_offset_seconds = 100000;
    shift_system_clock(h.app, 1);
    EXPECT_EQ(h.state.clock_ut_offset_seconds, 100000) << "an offset not set stays not set";
}

TEST(ShiftSystemClock, TheIntervalTimerKeepsItsElapsedTimeOverTheChange) {
    RunningClocks r({1991, 4, 7, 2 * hours - 8});
    r.run(12, [](ProgramState& s) {
        s.daylight_mode = 1;
        s.interval_timer.state = 1;
        s.interval_timer.start_seconds = 7 * hours - 8;  // the timer runs on the clock's UTC
        s.interval_timer.start_day = 8336 + 17;  // 1991 April 7
    });
    EXPECT_EQ(r.h.state.daylight_flag, 1);
    EXPECT_LT(r.h.state.interval_timer.running_seconds, 20.0);
}

}  // namespace
}  // namespace korvalis
