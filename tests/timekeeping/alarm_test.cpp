// The alarm field, the SHIFT-F3 entry screen, what an entry sets, and the
// countdown with its colour bands.
#include <gtest/gtest.h>

#include <string>

#include "console/colours.h"
#include "console/text_forms.h"
#include "timekeeping/alarm.h"
#include "timekeeping/time_entry.h"

namespace korvalis {
namespace {

// Seconds to add to UT to get local time, so the negative sign means west of Greenwich: 16:00 UT
// is 57600 s, and 57600 - 28800 = 28800 s, or 08:00.
constexpr long utc_minus_8 = -8 * 3600;

// The entry passes through both stages: the parser gives a kind and hours, and the alarm function
// turns them into seconds of the local day. The second expectation needs a wrap: 2 h is 7200 s,
// 7200 - 28800 = -21600, and adding 86400 gives 64800, which is 18:00.
TEST(AlarmEntry, UniversalTimeBecomesTheSameMomentInLocalTime) {
    const TimeEntry entry = parse_time_entry("16:00U");
    ASSERT_EQ(entry.kind, time_ut);
    const double seconds = alarm_seconds_of_entry(entry.kind, entry.hours, utc_minus_8);
    EXPECT_EQ(time_of_day_text(seconds, 0, 1, "0"), "08:00:00");
    // Across midnight the other way: 02:00 UT at UTC-8 is 18:00 of the local day.
    EXPECT_EQ(alarm_seconds_of_entry(time_ut, 2.0, utc_minus_8), 18 * 3600.0);
}

// The offset is passed here too, although the entries are local, so a result of 27000 s (7.5 x
// 3600) also proves that the zone is not applied to local times.
TEST(AlarmEntry, LocalTimesInEveryFormat) {
    for (const char* text : {"7:30", "7.5", "07:30:00", "7:30.0"}) {
        const TimeEntry entry = parse_time_entry(text);
        // The kind decides how the hours are converted, so a wrong kind ends the test before a
        // misleading number is compared.
        ASSERT_EQ(entry.kind, time_local) << text;
        EXPECT_EQ(alarm_seconds_of_entry(entry.kind, entry.hours, utc_minus_8), 27000.0) << text;
    }
    // A time past 24 hours rings at the time it shows.
    EXPECT_EQ(alarm_seconds_of_entry(time_local, 25.0, 0), 3600.0);
}

// The same entry of 06:00 is read at two clock times. At 08:00 it lies in the past and keeps day
// 8000; at 05:00 it is still ahead, so it is dated 7999.
TEST(AlarmEntry, TimerStartLaterThanNowWasYesterday) {
    const long today = 8000;
    const TimerStart at_eight = timer_start_of_entry(6.0, today, 8 * 3600.0);
    EXPECT_EQ(at_eight.start_seconds, 6 * 3600.0);
    EXPECT_EQ(at_eight.start_day, 8000.0);
    const TimerStart at_five = timer_start_of_entry(6.0, today, 5 * 3600.0);
    EXPECT_EQ(at_five.start_seconds, 6 * 3600.0);
    EXPECT_EQ(at_five.start_day, 7999.0);
    // The elapsed time the loop derives from them: 2 hours and 23 hours.
    EXPECT_EQ(8 * 3600.0 - at_eight.start_seconds + (today - at_eight.start_day) * 86400.0, 7200.0);
    // Going back one day keeps the elapsed time positive: 18000 - 21600 + 86400 = 82800 s.
    EXPECT_EQ(5 * 3600.0 - at_five.start_seconds + (today - at_five.start_day) * 86400.0, 23 * 3600.0);
}

// The shift must be applied before the start is compared with the clock, since both have to be on
// the same scale. 6 h + 5 h = 11 h is not later than 13 h, so the day stays 8000.
TEST(TimerStart, ALocalStartTimeIsMovedOntoAComputerClockKeptOnUt) {
    constexpr double hour = 3600.0;
    const long today = 8000;
    // Zone UTC-5, the computer's clock on UT: 06:00 local is 11:00 on the clock.
    const double clock_minus_local = 0 - (-5 * hour);
    const TimerStart start = timer_start_of_entry(6.0, today, 13 * hour, clock_minus_local);
    EXPECT_EQ(start.start_seconds, 11 * hour);
    EXPECT_EQ(start.start_day, 8000.0);
    // 22:00 local is 03:00 on the clock; at 01:00 on the clock (20:00 local)
    // that was the clock's yesterday, 22 hours ago.
    const TimerStart late = timer_start_of_entry(22.0, today, 1 * hour, clock_minus_local);
    // 22 h + 5 h = 27 h, which wraps to 3 h; as that is later than the clock's 1 h, the day
    // becomes 7999 and the elapsed time 1 - 3 + 24 = 22 h.
    EXPECT_EQ(late.start_seconds, 3 * hour);
    EXPECT_EQ(1 * hour - late.start_seconds + (today - late.start_day) * 86400.0, 22 * hour);
}

// The box covers rows 23 to 25 and columns 54 to 80. Lengths given to row_text count screen cells,
// not bytes, so a frame character counts as one. The time begins after the border and two blanks,
// at column 57.
TEST(AlarmArea, ShownModeFramesTheAlarmTime) {
    Screen screen;
    std::string text = "07:30:00";
    draw_alarm_area(screen, alarm_area_shown, text);
    EXPECT_EQ(screen.row_text(23, 54, 27), "┌[ ALARM ]────────────────┐");
    EXPECT_EQ(screen.row_text(24, 54, 27), "│  07:30:00               │");
    EXPECT_EQ(screen.row_text(25, 54, 27), "└─────────────────────────┘");
    EXPECT_EQ(screen.cell(24, 57).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(24, 57).background, colour::red);
    // The text is an in-out argument that clearing empties, so this mode has to be shown to leave
    // it alone.
    EXPECT_EQ(text, "07:30:00");
}

TEST(AlarmArea, ClearedModeBlanksTheRowsAndForgetsTheText) {
    Screen screen;
    std::string text = "07:30:00";
    draw_alarm_area(screen, alarm_area_shown, text);
    // The box is drawn first so that clearing has something to erase, and so that the text is not
    // empty beforehand.
    draw_alarm_area(screen, alarm_area_cleared, text);
    EXPECT_TRUE(text.empty());
    for (int row = 23; row <= 25; ++row) {
        EXPECT_EQ(screen.row_text(row, 54, 27), std::string(27, ' '));
        // Blanks on red would pass the text comparison, so the background is checked separately;
        // column 60 lies inside the former time.
        EXPECT_EQ(screen.cell(row, 60).background, colour::black);
    }
}

TEST(AlarmArea, EntryScreenExplainsTheFormatsAndOffersToClear) {
    Screen screen;
    std::string text = "07:30:00";
    draw_alarm_area(screen, alarm_area_shown, text);
    // The text left by the shown mode feeds the entry screen, which quotes it in row 12 and has to
    // remove the box from the bottom rows.
    draw_alarm_area(screen, alarm_area_entry, text);
    EXPECT_EQ(screen.row_text(3, 2, 36), "[ Set ALARM TIME or INTERVAL TIMER ]");
    EXPECT_EQ(screen.row_text(5, 3, 39), "Formats:  HH:MM:SS   HH:MM.MM   HH.HHHH");
    EXPECT_EQ(screen.cell(5, 3).foreground, colour::yellow);
    // "Formats:" and two blanks fill columns 3 to 12, so the highlighted format list begins at
    // column 13.
    EXPECT_EQ(screen.cell(5, 13).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(5, 13).background, colour::cyan);
    EXPECT_EQ(screen.row_text(6, 13, 30), "HH:MM:SSu  HH:MM.MMu  HH.HHHHu");
    EXPECT_EQ(screen.row_text(7, 3, 43), "Alarm may be set up to 23 hours in advance.");
    EXPECT_EQ(screen.row_text(8, 3, 43), "If the Interval Timer is OFF, it will start");
    EXPECT_EQ(screen.row_text(9, 3, 42), "at selected alarm time. Add U for UT TIME.");
    EXPECT_EQ(screen.row_text(10, 3, 45), "Add T to set INTERVAL TIMER local start time.");
    // Counting from column 3, "local" begins at column 31 and "start" at column 37, so these two
    // checks hold the highlight to the one word.
    EXPECT_EQ(screen.cell(10, 31).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(10, 37).foreground, colour::yellow);
    EXPECT_EQ(screen.row_text(11, 3, 41), "Press RETURN to disable the ALARM now set");
    EXPECT_EQ(screen.row_text(12, 3, 14), "for: 07:30:00.");
    EXPECT_EQ(screen.row_text(24, 54, 27), std::string(27, ' '));
    EXPECT_EQ(text, "07:30:00");  // kept for the field after the entry
}

// An empty text stands for no alarm set. Rows 11 and 12, which would offer to disable it, must
// then stay blank.
TEST(AlarmArea, EntryScreenWithoutAlarmHasNoClearingLines) {
    Screen screen;
    std::string text;
    draw_alarm_area(screen, alarm_area_entry, text);
    EXPECT_EQ(screen.row_text(11, 3, 45), std::string(45, ' '));
    EXPECT_EQ(screen.row_text(12, 3, 45), std::string(45, ' '));
}

struct BandCase {
    double seconds_before;  // the clock reading is this many whole seconds before the alarm
    const char* text;
    // The expected foreground, with the blink value added to the colour where the digits blink.
    int colour;
};

// The cases sit in pairs on either side of a band edge: 3601 and 3600, 301 and 300, 11 and 10.
// Moving an edge by one second therefore fails a case.
TEST(AlarmCountdown, ColourBandsBrightenAsTheAlarmNears) {
    const double alarm = 30000.0;
    const BandCase cases[] = {
        {3601, "01:00:01", colour::white},
        {3600, "01:00:00", colour::bright_white},
        {301, "00:05:01", colour::bright_white},
        {300, "00:05:00", colour::yellow},  // five minutes or less
        {11, "00:00:11", colour::yellow},
        {10, "00:00:10", colour::yellow + colour::blink},  // the last ten seconds blink
        {1, "00:00:01", colour::yellow + colour::blink},
    };
    for (const BandCase& c : cases) {
        // A fresh screen for each case keeps digits of the previous one from satisfying the check.
        Screen screen;
        EXPECT_EQ(draw_alarm_countdown(screen, alarm, alarm - c.seconds_before), c.text);
        EXPECT_EQ(screen.row_text(24, 70, 8), c.text);
        EXPECT_EQ(screen.cell(24, 70).foreground, c.colour) << c.text;
        // Column 77 holds the last of the eight characters that start at column 70.
        EXPECT_EQ(screen.cell(24, 77).background, colour::red);
    }
}

// The alarm is earlier in the day than the clock: 3600 - 82800 = -79200, and adding 86400 gives
// 7200 s.
TEST(AlarmCountdown, CountsRoundMidnight) {
    Screen screen;
    EXPECT_EQ(draw_alarm_countdown(screen, 3600.0, 86400.0 - 3600.0), "02:00:00");
}

}  // namespace
}  // namespace korvalis
