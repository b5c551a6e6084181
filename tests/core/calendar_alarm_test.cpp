// Displays 6, 7, 10 and 11, the SHIFT-F3 dialog and the alarm in the running
// program, on the scripted terminal and the fake clock.
#include <cmath>
#include <string>
#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/keys.h"
#include "support/app_harness.h"
#include "timekeeping/time_zones.h"

namespace korvalis {
namespace {

using testing::AppHarness;

constexpr const char* tune = "MB O2 <G>GFEC+DA2 <B>BAGF+G>C2 DC<BAGFEDA2<B2>C1";
constexpr double hour = 3600.0;

// Starts the program in SetUp and then queues keys on one time line, t. Nothing queued is handled
// until run_for starts the main loop, so a test queues its keys, may change the state in between,
// and checks the state after run_for.
class RunningProgram : public ::testing::Test {
protected:
    explicit RunningProgram(ClockReading start = {1991, 12, 20, 12 * hour}) : h(start) {}
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        t = h.elapsed() + 0.5;
    }
    // Keys from now on, a little apart; `after` seconds of fake time pass first.
    void keys(double after, const std::string& text) {
        // The pause is added once for the whole text: its characters share one time and are queued
        // in their written order. The cast keeps a byte above 127 from turning negative.
        t += after;
        for (char c : text) h.char_at(t, static_cast<unsigned char>(c));
    }
    void scan(double after, int code) {
        t += after;
        h.scan_at(t, code);
    }
    void alarm_dialog(const std::string& text) {
        scan(0.2, scan::shift_f(3));
        keys(0.2, text);
        keys(0.0, "\r");
    }
    // Runs until `after` more seconds have passed, then ESC.
    const Screen& run_for(double after) {
        // ESC is the last key queued, since the loop ends there. main_loop is called instead of
        // run, which would draw the farewell over the frame the tests read.
        keys(after, "\x1b");
        h.app.main_loop();
        return h.terminal.last_frame();
    }
    long today() const {
        // This is the clock's UTC date. It equals the local date for the starts used here, as 5, 8
        // and 12 o'clock Eastern are 10, 13 and 17 UTC.
        const ClockReading now = h.fake.clock.now();
        return day_number_of(now.year, now.month, now.day);
    }

    AppHarness h;
    double t = 0.0;
};

TEST_F(RunningProgram, CalendarShowsTodaysMonthWithTodayBlinking) {
    keys(0.0, "6");
    const Screen& s = run_for(1.5);
    EXPECT_EQ(s.row_text(3, 2, 43), "[ PERPETUAL CALENDAR   ◄►=Month   ↑↓=Year ]");
    EXPECT_EQ(s.row_text(5, 20, 13), "DECEMBER 1991");
    // 1991 December 1 was a Sunday: the 20th is a Friday in the third row.
    EXPECT_EQ(s.row_text(11, 31, 4), "  20");
    EXPECT_EQ(s.cell(11, 34).foreground, colour::bright_white + colour::blink);
    // A day takes four columns with its last digit at the right: Friday ends at 34, so Wednesday
    // ends at 26, and the 25th stands one row below the 20th.
    EXPECT_EQ(s.cell(12, 26).foreground, colour::light_green);  // the 25th, a Wednesday
}

TEST_F(RunningProgram, CalendarSteppingKeysMoveMonthAndYear) {
    keys(0.0, "6");
    // Right goes from December 1991 to January 1992, PgUp adds ten years to reach 2002, and Up one
    // more to reach 2003.
    scan(0.5, scan::right);
    scan(0.5, scan::page_up);
    scan(0.5, scan::up);
    const Screen& s = run_for(1.0);
    EXPECT_EQ(s.row_text(5, 21, 12), "JANUARY 2003");
    EXPECT_EQ(h.state.calendar_view, 1);
}

TEST_F(RunningProgram, CalendarHomeAndLeftAndTheListView) {
    keys(0.0, "6");
    // These keys first lead away to November 1980: ten years back, one year back, one month back.
    // Home returns to December 1991, and the last Left gives November.
    scan(0.5, scan::page_down);
    scan(0.5, scan::down);
    scan(0.5, scan::left);
    scan(0.5, scan::home);
    scan(0.5, scan::left);
    keys(0.5, "6");  // the list of November's events
    const Screen& s = run_for(1.0);
    EXPECT_EQ(s.row_text(5, 20, 13), "NOVEMBER 1991");
    EXPECT_EQ(s.row_text(7, 4, 18), " 5   ELECTION DAY!");
    // The Moon's phases stand among the events, in the zone's time (UT - 5 h).
    EXPECT_EQ(s.row_text(8, 4, 31), " 6   New Moon: 06:11 (11:11 UT)");
    EXPECT_EQ(s.row_text(11, 4, 24), "28   HAPPY THANKSGIVING!");
    EXPECT_EQ(s.row_text(12, 4, 35), "28   Last Quarter: 10:21 (15:21 UT)");
}

TEST_F(RunningProgram, DateInformationShowsTheLocalDayOfTheYear) {
    keys(0.0, "7");
    const Screen& s = run_for(1.5);
    EXPECT_EQ(s.row_text(3, 2, 27), "[ JULIAN DATE INFORMATION ]");
    EXPECT_EQ(s.row_text(4, 32, 12), "1991 DEC 20.");  // local noon is on the same UT day in every zone
    // Two digits of the year, then the day of the year: December 20 leaves 11 of 365 days, hence
    // 354.
    EXPECT_EQ(s.row_text(12, 38, 6), "91354.");
    EXPECT_EQ(s.row_text(13, 32, 18), "354    1991 DEC 20");
    EXPECT_EQ(s.row_text(15, 31, 4), "9151");  // the 51st week, Sunday-based, of 1991
}

TEST_F(RunningProgram, AlarmEntryInLocalTime) {
    alarm_dialog("7:30");
    const Screen& s = run_for(1.5);
    EXPECT_TRUE(h.state.alarm_set);
    EXPECT_EQ(h.state.alarm_seconds, 7.5 * hour);
    EXPECT_EQ(h.state.alarm_text, "07:30:00");
    EXPECT_EQ(s.row_text(23, 54, 10), "┌[ ALARM ]");
    EXPECT_EQ(s.row_text(24, 57, 8), "07:30:00");
    // 12:00 now: the alarm rings tomorrow morning, 19 1/2 hours ahead.
    EXPECT_EQ(s.row_text(24, 70, 5), "19:29");
    // White with over 19 hours left; the countdown display test below sees bright white with less
    // than ten minutes to go.
    EXPECT_EQ(s.cell(24, 70).foreground, colour::white);
}

TEST_F(RunningProgram, AlarmEntryInUniversalTimeAtUtcMinus8) {
    h.state.local_site.longitude = -120.0;  // Pacific standard time
    // Without a daylight hour or a correction the zone follows from the longitude alone: -120 / 15
    // = -8 hours. The U marks the typed time as UT, so 16:00 is kept as 08:00 local.
    h.state.daylight_flag = 0;
    h.state.zone_correction = 0.0;
    alarm_dialog("16:00U");
    run_for(1.5);
    EXPECT_EQ(h.state.zone_offset_seconds, -8 * 3600);
    EXPECT_EQ(h.state.alarm_text, "08:00:00");
}

TEST_F(RunningProgram, ReturnAloneClearsTheAlarm) {
    alarm_dialog("7:30");
    scan(1.0, scan::shift_f(3));
    keys(0.3, "\r");
    const Screen& s = run_for(1.5);
    EXPECT_FALSE(h.state.alarm_set);
    EXPECT_TRUE(h.state.alarm_text.empty());
    for (int row = 23; row <= 25; ++row) EXPECT_EQ(s.row_text(row, 54, 27), std::string(27, ' ')) << row;
}

TEST_F(RunningProgram, EntryScreenOffersToClearASetAlarm) {
    alarm_dialog("7:30");
    Screen during;
    scan(1.0, scan::shift_f(3));
    // t moves on with the next key, and the lambda runs later still, so the moment is copied here.
    // The frame is taken before RETURN closes the dialog half a second after it opened.
    const double dialog_at = t;
    h.on_idle = [&] {
        if (h.elapsed() > dialog_at + 0.2 && h.elapsed() < dialog_at + 0.3) during = h.terminal.last_frame();
    };
    keys(0.5, "\r");
    run_for(1.0);
    EXPECT_EQ(during.row_text(11, 3, 41), "Press RETURN to disable the ALARM now set");
    EXPECT_EQ(during.row_text(12, 3, 14), "for: 07:30:00.");
    EXPECT_EQ(during.row_text(14, 3, 28), "Enter ALARM or TIMER time:  ");
}

class TimerStartAtEight : public RunningProgram {
protected:
    TimerStartAtEight() : RunningProgram({1991, 12, 20, 8 * hour}) {}
};

TEST_F(TimerStartAtEight, SixOClockToday) {
    // The T makes this a start time for the interval timer and not an alarm, so alarm_set stays
    // false.
    alarm_dialog("06:00T");
    const Screen& s = run_for(1.5);
    EXPECT_TRUE(h.state.interval_timer.running());
    // The timer runs on the computer's clock, which keeps UTC: 06:00 EST is 11:00 UTC.
    EXPECT_EQ(h.state.interval_timer.start_seconds, 11 * hour);
    EXPECT_EQ(h.state.interval_timer.start_day, static_cast<double>(today()));
    EXPECT_EQ(s.row_text(24, 34, 12), "  00  02:00:");
    // Yellow marks a running timer; a holding one is white.
    EXPECT_EQ(s.cell(24, 36).foreground, colour::yellow);
    EXPECT_FALSE(h.state.alarm_set);
}

TEST_F(TimerStartAtEight, ASetAlarmStaysInItsField) {
    alarm_dialog("9:15");
    alarm_dialog("06:00T");
    const Screen& s = run_for(1.5);
    EXPECT_TRUE(h.state.alarm_set);
    EXPECT_EQ(s.row_text(24, 57, 8), "09:15:00");
}

TEST_F(TimerStartAtEight, ALocalStartTimeOnAComputerClockKeptOnUt) {
    // A UT TIME ZONE OFFSET changes nothing: the start is typed in local time.
    h.state.clock_ut_offset_seconds = 0;
    alarm_dialog("06:00T");
    const Screen& s = run_for(1.5);
    EXPECT_EQ(s.row_text(24, 34, 12), "  00  02:00:");
}

class TimerStartAtFive : public RunningProgram {
protected:
    TimerStartAtFive() : RunningProgram({1991, 12, 20, 5 * hour}) {}
};

TEST_F(TimerStartAtFive, SixOClockWasYesterday) {
    alarm_dialog("06:00T");
    const Screen& s = run_for(1.5);
    // At 05:00 the day's 06:00 is still to come, so the start is taken from the day before: 5 + 24
    // - 6 = 23 hours have run.
    EXPECT_EQ(h.state.interval_timer.start_day, static_cast<double>(today() - 1));
    EXPECT_EQ(s.row_text(24, 34, 12), "  00  23:00:");
}

TEST_F(RunningProgram, AlarmGoesOffPlaysTheTuneAndStartsTheTimer) {
    alarm_dialog("12:00:05");
    keys(0.0, "t");
    const Screen& s = run_for(8.0);
    EXPECT_FALSE(h.state.alarm_set);
    ASSERT_EQ(h.fake.sound.played.size(), 1u);
    EXPECT_EQ(h.fake.sound.played[0], tune);
    EXPECT_TRUE(h.state.interval_timer.running());
    EXPECT_EQ(s.row_text(23, 54, 27), std::string(27, ' '));
    EXPECT_EQ(s.cell(24, 36).foreground, colour::yellow);
    EXPECT_EQ(s.row_text(7, 33, 4), "DAYS");  // display 11
    // This is where TIMER IS HOLDING stands while the timer is stopped; blanks show that the alarm
    // set it running.
    EXPECT_EQ(s.row_text(15, 17, 16), std::string(16, ' '));
}

TEST_F(RunningProgram, TheCountdownDisplayGivesWayWhenTheAlarmGoesOff) {
    keys(0.0, "7");
    // Four seconds after the clock's reading when the loop starts.
    const int ring = static_cast<int>(read_system_time(h.fake.clock, -18000)) + 4;
    // The numbers are typed without leading zeros, so the dialog also has to take a form such as
    // 12:0:7, which is 43207 s.
    alarm_dialog(std::to_string(ring / 3600) + ":" + std::to_string(ring / 60 % 60) + ":" + std::to_string(ring % 60));
    keys(0.2, "a");
    Screen counting;
    // The A key comes 1.1 s after start-up and this look a second later, before the alarm at about
    // 4 s; the countdown must be seen while it still runs.
    const double look = t + 1.0;
    h.on_idle = [&] {
        if (h.elapsed() > look && h.elapsed() < look + 0.1) counting = h.terminal.last_frame();
    };
    const Screen& s = run_for(8.0);
    EXPECT_EQ(counting.row_text(3, 2, 24), "[ TIME TO PRESET ALARM ]");
    EXPECT_FALSE(h.state.alarm_set);
    ASSERT_EQ(h.fake.sound.played.size(), 1u);
    // No frozen countdown left in big digits: the display shown before "A" is back.
    EXPECT_EQ(h.state.display_mode, date_info);
    EXPECT_EQ(s.row_text(3, 2, 26), "[ JULIAN DATE INFORMATION ");
}

TEST_F(RunningProgram, SStartsAStoppedTimerAndStopsItAgain) {
    keys(0.0, "t");
    Screen holding;
    const double first_look = t + 1.0;
    h.on_idle = [&] {
        if (h.elapsed() > first_look && h.elapsed() < first_look + 0.1) holding = h.terminal.last_frame();
    };
    // The first S comes after the look at the holding timer, the second 3 s after the first, which
    // is the time accumulated.
    keys(1.5, "s");
    keys(3.0, "s");
    const Screen& s = run_for(1.5);
    EXPECT_EQ(holding.row_text(15, 17, 16), "TIMER IS HOLDING");
    EXPECT_EQ(holding.cell(24, 36).foreground, colour::white);
    EXPECT_FALSE(h.state.interval_timer.running());
    EXPECT_EQ(h.state.interval_timer.accumulated_seconds, 3.0);
    EXPECT_EQ(s.row_text(24, 34, 15), "  00  00:00:03 ");
    EXPECT_EQ(s.row_text(15, 17, 16), "TIMER IS HOLDING");
}

TEST_F(RunningProgram, PageUpInTheTimerDisplayAddsADay) {
    keys(0.0, "t");
    keys(0.5, "s");
    scan(0.5, scan::page_up);
    scan(0.2, scan::page_up);
    const Screen& s = run_for(1.5);
    EXPECT_EQ(s.row_text(24, 34, 8), "  02  00");
    EXPECT_EQ(s.row_text(7, 33, 4), "DAYS");
}

TEST_F(RunningProgram, CountdownDisplayShowsTheTimeLeftInBigDigits) {
    alarm_dialog("12:10");
    keys(0.5, "a");
    const Screen& s = run_for(1.5);
    EXPECT_EQ(h.state.display_mode, alarm_countdown);
    // Some seconds have passed since 12:00, so just under ten minutes remain. The seconds are left
    // out because they depend on the moment of the last pass.
    EXPECT_EQ(h.state.alarm_countdown_text.substr(0, 5), "00:09");
    EXPECT_EQ(s.row_text(24, 70, 5), "00:09");
    EXPECT_EQ(s.cell(24, 70).foreground, colour::bright_white);
    EXPECT_EQ(s.cell(7, 6).background, colour::blue);
    bool digits_drawn = false;
    for (int row = 7; row <= 11; ++row) digits_drawn = digits_drawn || s.row_text(row, 6, 40) != std::string(40, ' ');
    EXPECT_TRUE(digits_drawn);
    EXPECT_EQ(s.cell(9, 6 + 20).foreground, colour::light_red);  // the colon between hours and minutes
}

}  // namespace
}  // namespace korvalis
