// The interval timer's line and its big-digit display.
#include <gtest/gtest.h>

#include <string>

#include "console/colours.h"
#include "timekeeping/interval_timer_display.h"

namespace korvalis {
namespace {

// Totals are in seconds, so these units let a case be written as days plus hours.
constexpr double day = 86400.0, hour = 3600.0;
constexpr int display_11 = 11;

TEST(TimerDayField, PicturesByRange) {
    // Small counts show two digits at least, padded with a zero. The field is six characters wide
    // up to 999 and down to -98, and seven from -99 and from 1000. Beyond -998 and 9999 it is
    // blank.
    const struct {
        long days;
        const char* field;
    } cases[] = {
        {0, "  00  "}, {3, "  03  "}, {9, "  09  "}, {10, "  10  "}, {120, " 120  "}, {999, " 999  "},
        {-5, "  -5  "}, {-98, " -98  "}, {-99, "  -99  "}, {1000, " 1000  "}, {9999, " 9999  "},
        {-998, " -998  "}, {10000, "      "}, {-999, "      "},
    };
    for (const auto& c : cases) EXPECT_EQ(timer_day_field(c.days), c.field) << c.days;
}

TEST(TimerLine, ThreeDaysFourHoursRunningAndStopped) {
    Screen screen;
    // Memory of the big display, passed by reference; the line alone has no use for it here.
    int last = -1;
    draw_interval_timer_field(screen);
    EXPECT_EQ(screen.row_text(23, 33, 18), "┌[ INT TIMER ]───┐");
    // The display number 1 is anything but 11, so only the line in row 24 is drawn.
    draw_interval_timer(screen, 1, {3 * day + 4 * hour, true}, last);
    EXPECT_EQ(screen.row_text(24, 34, 15), "  03  04:00:00 ");
    EXPECT_EQ(screen.cell(24, 36).foreground, colour::yellow);
    EXPECT_EQ(screen.cell(24, 36).background, colour::blue);
    draw_interval_timer(screen, 1, {3 * day + 4 * hour, false}, last);
    EXPECT_EQ(screen.cell(24, 36).foreground, colour::white);
    EXPECT_EQ(screen.row_text(5, 14, 30), std::string(30, ' '));  // no big display outside display 11
}

TEST(TimerLine, LongAndNegativeTotals) {
    Screen screen;
    int last = -1;
    draw_interval_timer(screen, 1, {120 * day + 59.0, true}, last);
    EXPECT_EQ(screen.row_text(24, 34, 15), " 120  00:00:59 ");
    // The sign is carried by the days alone; the hours after it show their size, 01:00:00 and not
    // -01:00:00.
    draw_interval_timer(screen, 1, {-(2 * day + hour), true}, last);
    EXPECT_EQ(screen.row_text(24, 34, 15), "  -2  01:00:00 ");
    // Half a second short of a day counts as the day.
    draw_interval_timer(screen, 1, {day - 0.5, true}, last);
    EXPECT_EQ(screen.row_text(24, 34, 15), "  01  00:00:00 ");
}

class BigTimer : public ::testing::Test {
protected:
    bool blank(int row, int column, int length) const {
        return screen.row_text(row, column, length) == std::string(static_cast<std::size_t>(length), ' ');
    }
    Screen screen;
    // Holds the hundreds digit last drawn, or -1 after a negative total and before the first draw.
    // It must survive between calls, because a change in it tells the display to clear digits
    // whose columns have moved.
    int last = -1;
};

TEST_F(BigTimer, DaysBelowAHundredStartAtColumn19) {
    draw_interval_timer(screen, display_11, {3 * day + 4 * hour, true}, last);
    EXPECT_EQ(last, 0);
    EXPECT_TRUE(blank(5, 14, 5));
    // The rows are tested together because a digit's shape may leave one of them empty.
    EXPECT_FALSE(blank(5, 19, 10) && blank(6, 19, 10) && blank(7, 19, 10));
    EXPECT_EQ(screen.row_text(7, 33, 4), "DAYS");
    EXPECT_EQ(screen.cell(7, 33).foreground, colour::yellow);
    EXPECT_EQ(screen.cell(7, 33).background, colour::blue);
    EXPECT_EQ(screen.row_text(12, 46, 3), "HMS");
    EXPECT_FALSE(blank(10, 5, 40));  // the big clock
    EXPECT_TRUE(blank(15, 17, 16));
}

TEST_F(BigTimer, HundredsDigitMovesTheDays) {
    draw_interval_timer(screen, display_11, {120 * day, true}, last);
    // 120 days has the hundreds digit 1, which pushes the other digits and the word DAYS three
    // columns to the right.
    EXPECT_EQ(last, 1);
    EXPECT_FALSE(blank(5, 16, 3) && blank(6, 16, 3) && blank(7, 16, 3));
    EXPECT_EQ(screen.row_text(7, 36, 4), "DAYS");
    // Back below a hundred: the old digits are cleared first.
    draw_interval_timer(screen, display_11, {5 * day, true}, last);
    EXPECT_EQ(last, 0);
    for (int row = 5; row <= 9; ++row) EXPECT_TRUE(blank(row, 14, 5)) << row;
    // The old word filled columns 36 to 39 and the new one ends at 36, so its tail has to be
    // erased.
    EXPECT_TRUE(blank(7, 37, 4));
}

TEST_F(BigTimer, NegativeTotalsShowTheBigMinus) {
    draw_interval_timer(screen, display_11, {-(2 * day), true}, last);
    EXPECT_EQ(last, -1);
    // The minus stands in columns 14 to 18, left of the digits, so DAYS keeps the column it has
    // for small positive totals.
    EXPECT_FALSE(blank(5, 14, 5) && blank(6, 14, 5) && blank(7, 14, 5));
    EXPECT_EQ(screen.row_text(7, 33, 4), "DAYS");
}

TEST_F(BigTimer, AStoppedTimerIsHolding) {
    draw_interval_timer(screen, display_11, {hour, false}, last);
    EXPECT_EQ(screen.row_text(15, 17, 16), "TIMER IS HOLDING");
    // Blinking is added to the colour number, so the cell holds the sum.
    EXPECT_EQ(screen.cell(15, 17).foreground, colour::light_red + colour::blink);
    draw_interval_timer(screen, display_11, {hour, true}, last);
    // Starting the timer again must erase the message, since nothing else is drawn over it.
    EXPECT_TRUE(blank(15, 17, 16));
}

TEST_F(BigTimer, TotalsBeyondTheBigDigitsLeaveTheDisplayAlone) {
    draw_interval_timer(screen, display_11, {1000 * day, true}, last);
    EXPECT_TRUE(blank(7, 30, 10));
    // The remembered digit stays as it was, so the next total that fits is compared with what is
    // really on the screen.
    EXPECT_EQ(last, -1);
    draw_interval_timer(screen, display_11, {-100 * day, true}, last);
    EXPECT_TRUE(blank(5, 14, 30));
    // The small line still shows the total. Its day field is seven wide here, which is why sixteen
    // characters are read instead of fifteen.
    EXPECT_EQ(screen.row_text(24, 34, 16), " -100  00:00:00 ");
}

}  // namespace
}  // namespace korvalis
