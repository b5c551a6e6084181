// The F3 dialog on a scripted keyboard: its two help screens and prompts.
#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/cp437.h"
#include "timekeeping/entry_console.h"
#include "timekeeping/set_time_and_date.h"

namespace korvalis {
namespace {

// A text expected at a place on a help screen, with its foreground colour; the background is cyan
// for all of them.
struct Line {
    int row, column, colour;
    const char* text;
};

void expect_lines(const Screen& screen, std::initializer_list<Line> lines) {
    for (const auto& line : lines) {
        const std::string text = line.text;
        // The byte length would be too long for texts with characters such as ►, which takes three
        // bytes in UTF-8 but one cell. "► Add 'U' for UT TIME." is 24 bytes and 22 cells.
        const int length = static_cast<int>(cp437(text).size());  // cells, one per character
        EXPECT_EQ(screen.row_text(line.row, line.column, length), text) << line.row;
        // The colours are read from the first cell of the text only.
        EXPECT_EQ(screen.cell(line.row, line.column).foreground, line.colour) << line.row;
        EXPECT_EQ(screen.cell(line.row, line.column).background, colour::cyan) << line.row;
    }
}

TEST(TimeAndDateHelp, TheTimeScreenNamesTheLocalZone) {
    Screen screen;
    // The zone's abbreviation is passed in and must turn up in the sentence of row 5.
    draw_time_help(screen, "PST");
    EXPECT_EQ(screen.row_text(3, 1, 33), "╔[ SET LOCAL/UTC TIME AND DATE ]═");
    expect_lines(screen, {
        {4, 3, colour::yellow, "[Clocks OFF when not system time and date]"},
        {5, 3, colour::bright_white, "You may enter PST or UT or TDT time."},
        {6, 3, colour::bright_white, "Square brackets [...] indicate optional items."},
        {7, 3, colour::yellow, "Formats:  HH:MM:SS[.SS] [U|T]"},
        {8, 13, colour::yellow, "HH:MM[.MMMM]  [U|T]"},
        {9, 13, colour::yellow, "HH[.HHHHHH]   [U|T]"},
        {10, 3, colour::bright_white, "► Add 'U' for UT TIME."},
        {11, 3, colour::bright_white, "► Add 'T' or 'E' for TDT/ET TIME."},
        {12, 3, colour::yellow, "The TIME input will be ignored unless the DATE"},
        {13, 3, colour::yellow, "is input in the format DD,MM,YYYY[U|T]. Press "},
        {14, 3, colour::yellow, "RETURN if you will use another date format.   "},
    });
    // The cell holds the code page 437 code, 16 for ►, while row_text gives the character back as
    // text.
    EXPECT_EQ(screen.cell(10, 3).ch, 16);
}

TEST(TimeAndDateHelp, TheDateScreenAfterALocalTime) {
    Screen screen;
    // False stands for a time that was not typed as UT, so the local date is offered along with
    // its UT and TDT suffixes.
    draw_date_help(screen, false);
    expect_lines(screen, {
        {4, 3, colour::yellow, "[Clocks OFF when not system time and date]"},
        {5, 3, colour::bright_white, "Square brackets [...] indicate optional items."},
        {6, 3, colour::bright_white, "Local Date:              dd[.ddd],mm,yyyy [U|T]"},
        {7, 5, colour::yellow, "► Add 'U' for UT date. [.ddd] forces UT date."},
        {8, 5, colour::yellow, "► Add 'T' or 'E' for TDT/ET date."},
        {9, 3, colour::bright_white, "JD/DJD/MJD/TJD/GSD Date: XXXddddddd.dddddd"},
        {10, 3, colour::bright_white, "Julian/Besselian Epoch:  Xyyyy.yyyyyy"},
        {11, 3, colour::bright_white, "Current JD ± nnn days:   ±nnn"},
        {12, 3, colour::bright_white, "Current JD @ 0h UT:      #"},
        {13, 3, colour::bright_white, "Current Day-of-Year:     Dnnn[.nnn][:hh[:mm]]"},
    });
    // The ± is the twelfth character of a text that starts in column 3, hence column 14; its code
    // is 241.
    EXPECT_EQ(screen.cell(11, 14).ch, 241);
}

TEST(TimeAndDateHelp, TheDateScreenAfterAUtTimeOffersOnlyAUtDate) {
    Screen screen;
    draw_date_help(screen, true);
    expect_lines(screen, {{8, 3, colour::bright_white, "UTC   Date:              dd[.ddd],mm,yyyy "}});
    // The two rows that hold the local date and its first suffix hint on the other screen must be
    // blank here, across columns 3 to 49.
    EXPECT_EQ(screen.row_text(6, 3, 47), std::string(47, ' '));
    EXPECT_EQ(screen.row_text(7, 3, 47), std::string(47, ' '));
}

class TimeAndDateDialog : public ::testing::Test {
protected:
    // The instant is local noon at eight hours west, so UT is 20:00 of the same day. UT is worked
    // out before the texts are refreshed, since these show both.
    void SetUp() override {
        instant.local_date_jd = 2448336.5;  // 1991 March 21
        instant.local_seconds = 43200;
        ut_from_local(instant, -28800);
        refresh_instant_texts(instant, -28800, CalendarRule::gregorian_from_1582);
    }
    bool run() {
        // Closing the script makes a read beyond its last key throw ScriptExhausted, so a dialog
        // that wants more keys ends the test instead of waiting. Some tests rely on this to stop
        // at a prompt and look at the screen there.
        io.terminal.end_script();
        // The dialog works on the fixture's own instant, which the tests read after the run. The
        // result tells whether anything was entered.
        return set_time_and_date(io.console, {instant, flags, -28800, CalendarRule::gregorian_from_1582, "PST"});
    }
    testing::EntryConsole io;
    CurrentInstant instant;
    InstantEntryFlags flags;
};

TEST_F(TimeAndDateDialog, ATimeAndADateAreTypedAtTheirPrompts) {
    io.terminal.push_text("17:00\r15,3,1991\r");
    EXPECT_TRUE(run());
    EXPECT_EQ(instant.local_date_text, "15-03-1991");
    EXPECT_EQ(instant.local_time_text, "17:00:00");
    // 17:00 at eight hours west is 25:00 UT, so the UT date is one day ahead of the typed one.
    EXPECT_EQ(instant.ut_date_text, "16-03-1991");
    // The date prompt takes the row of the time prompt, and nothing of the earlier answer may
    // remain behind the date.
    EXPECT_EQ(io.screen.row_text(15, 3, 47), "Enter DATE (RETURN to skip):  15,3,1991        ");
    EXPECT_EQ(io.screen.cell(15, 3).foreground, colour::bright_white);
    EXPECT_EQ(io.screen.cell(15, 33).foreground, colour::yellow);
}

TEST_F(TimeAndDateDialog, TheTimePromptFollowsTheTimeHelp) {
    // With no keys at all the dialog stops at its first read, and last_frame keeps the screen as
    // it stood then.
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(io.terminal.last_frame().row_text(15, 3, 30), "Enter TIME (RETURN to skip):  ");
    EXPECT_EQ(io.terminal.last_frame().row_text(5, 3, 36), "You may enter PST or UT or TDT time.");
    // The 30-cell prompt starts in column 3, so typing begins in column 33.
    EXPECT_EQ(io.terminal.last_frame().cursor_column(), 33);
}

TEST_F(TimeAndDateDialog, AUtTimeChangesTheDateHelp) {
    // The U makes this a UT time, and the script ends at the date prompt with the date help still
    // on the screen.
    io.terminal.push_text("1:00U\r");
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(io.terminal.last_frame().row_text(8, 3, 11), "UTC   Date:");
}

TEST_F(TimeAndDateDialog, ReturnTwiceEntersNothing) {
    io.terminal.push_text("\r\r");
    EXPECT_FALSE(run());
    EXPECT_EQ(instant.local_time_text, "12:00:00");
    EXPECT_EQ(instant.local_date_text, "21-03-1991");
}

TEST_F(TimeAndDateDialog, ARefusedDateShowsItsCautionAndKeepsTheTime) {
    // April has no 31st, so the date is refused; one more Return follows to let the dialog finish.
    // The result is still true, because the time typed before it was accepted.
    io.terminal.push_text("8\r31,4,1991\r\r");
    EXPECT_TRUE(run());
    EXPECT_EQ(io.terminal.last_frame().row_text(24, 3, 25), "Illegal MONTH and/or DAY!");
    EXPECT_EQ(instant.local_time_text, "08:00:00");
    EXPECT_EQ(instant.local_date_text, "21-03-1991");
}

}  // namespace
}  // namespace korvalis
