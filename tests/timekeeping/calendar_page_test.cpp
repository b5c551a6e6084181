// The perpetual calendar page on the screen: captions, headings, the day grid
// with its colours, the reform months, the event list and today's line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/colours.h"
#include "timekeeping/calendar_page.h"

namespace korvalis {
namespace {

// The cell of a day: seven cells of four columns from row 9, column 11; the
// number stands in the cell's last two columns.
struct CellPlace {
    int row, column;
};
// Index 0 is the Sunday of the first row. In a month without a gap, day d has index first + d - 1,
// where first is the weekday cell of the 1st: with first = 5 the 31st has index 35, so row 14,
// column 11.
CellPlace cell_of(int index) { return {9 + index / 7, 11 + 4 * (index % 7)}; }

// The request and the screen live through a whole test, so a second draw works on what the first
// one left. That lets tests check that old captions and event lines are wiped.
class CalendarPage : public ::testing::Test {
protected:
    // Only month, year, view and calendar flag are replaced. The today fields keep their values
    // between draws, so a test sets them before its first call.
    void draw(int month, int year, int view = calendar_grid_view, int flag = 1) {
        page.month = month;
        page.year = year;
        page.view = view;
        page.calendar_flag = flag;
        draw_calendar_frame(screen);
        draw_calendar_page(screen, page);
    }
    // Reads the full four columns, so the blanks before the number are checked as well.
    std::string cell_text(int index) const {
        const CellPlace p = cell_of(index);
        return screen.row_text(p.row, p.column, 4);
    }
    int cell_colour(int index) const {
        const CellPlace p = cell_of(index);
        // The last column of the cell holds a digit for one-digit and two-digit days alike, so the
        // colour is read there.
        return screen.cell(p.row, p.column + 3).foreground;
    }
    std::string caption() const { return screen.row_text(4, 3, 47); }
    // A centred field as print_centred leaves it; halves go to the even side.
    static std::string centred(const std::string& text, int length = -1) {
        // The default length is the byte count, which equals the columns only for plain ASCII. A
        // text with line-drawing characters must come with its width in columns.
        if (length < 0) length = static_cast<int>(text.size());
        // In the default rounding mode a half goes to the even number: a 10-column text gives 18.5
        // and so 18 blanks, a 28-column one gives 9.5 and so 10.
        const int left = static_cast<int>(std::nearbyint((47 - length) / 2.0));
        return std::string(static_cast<std::size_t>(left), ' ') + text +
               std::string(static_cast<std::size_t>(47 - left - length), ' ');
    }

    Screen screen;
    // Today starts as 1 January 1900, a month that no test here draws, so nothing is marked as
    // today unless a test asks for it. The final 22 and 4 are the day and month on which the
    // greeting is expected.
    CalendarPageRequest page{1, 1, 1900, 1, 2000, calendar_grid_view, 1, 22, 4};
};

TEST_F(CalendarPage, FrameTitleNamesTheSteppingKeys) {
    draw(3, 1991);
    EXPECT_EQ(screen.row_text(3, 2, 43), "[ PERPETUAL CALENDAR   ◄►=Month   ↑↓=Year ]");
    EXPECT_EQ(screen.cell(3, 1).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(10, 5).background, colour::brown);
}

TEST_F(CalendarPage, March1991StartsOnFridayWithEasterOnThe31st) {
    draw(3, 1991);
    EXPECT_EQ(screen.row_text(5, 3, 47), centred("MARCH 1991"));
    // Eighteen blanks precede the 10-column heading, so its first letter stands at 3 + 18 = 21.
    EXPECT_EQ(screen.cell(5, 21).foreground, colour::yellow);
    EXPECT_EQ(screen.row_text(7, 3, 47), centred("Su  Mo  Tu  We  Th  Fr  Sa"));
    std::string rule_line;
    for (int i = 0; i < 26; ++i) rule_line += "─";
    // The 26 line characters take 78 bytes in UTF-8, so the width is passed explicitly; the byte
    // count would make the right-hand padding negative.
    EXPECT_EQ(screen.row_text(8, 3, 47), centred(rule_line, 26));
    const int first = 5;  // Friday's cell
    // The cells just before the 1st and just after the 31st must be blank, which fixes both ends
    // of the month.
    EXPECT_EQ(cell_text(first - 1), "    ");
    EXPECT_EQ(cell_text(first), "   1");
    EXPECT_EQ(cell_text(first + 30), "  31");
    EXPECT_EQ(cell_colour(first + 30), colour::light_red);      // Easter Sunday
    EXPECT_EQ(cell_colour(first + 16), colour::light_green);    // St. Patrick's Day
    EXPECT_EQ(cell_colour(first + 20), colour::yellow);         // the equinox keeps the day's colour
    EXPECT_EQ(cell_colour(first + 1), colour::yellow);
    EXPECT_EQ(cell_text(first + 31), "    ");
}

// Events fill the rows from 7 downwards in order of day, with the day in two columns, three blanks
// and then the text. The first row without an event must be blank.
TEST_F(CalendarPage, ListViewShowsTheMonthsEventsWithTheirDays) {
    draw(3, 1991, calendar_list_view);
    EXPECT_EQ(screen.row_text(7, 4, 22), "17   St. Patrick's Day");
    EXPECT_EQ(screen.cell(7, 4).foreground, colour::light_green);
    EXPECT_EQ(screen.row_text(8, 4, 32), "21   Vernal Equinox: 21-03-1991 ");
    EXPECT_EQ(screen.cell(8, 4).foreground, colour::yellow);
    EXPECT_EQ(screen.row_text(9, 4, 18), "31   Easter Sunday");
    EXPECT_EQ(screen.cell(9, 4).foreground, colour::light_red);
    EXPECT_EQ(screen.row_text(10, 3, 47), std::string(47, ' '));
    EXPECT_EQ(screen.row_text(5, 3, 47), centred("MARCH 1991"));  // the heading stays, the grid does not
    // The event text ends at column 25, while the grid's weekday heading in this row would reach
    // column 38. Blanks from column 30 on show that the heading was not drawn.
    EXPECT_EQ(screen.row_text(7, 30, 20), std::string(20, ' '));
}

TEST_F(CalendarPage, TodayBlinksAndItsEventLineBlinksBelowTheGrid) {
    page.today_day = 17;
    page.today_month = 3;
    page.today_year = 1991;
    draw(3, 1991);
    // The 17th has index 5 + 16 = 21. Being today outranks the light green that the same day has
    // in the plain March 1991 grid.
    EXPECT_EQ(cell_colour(5 + 16), colour::bright_white + colour::blink);
    EXPECT_EQ(screen.row_text(15, 3, 47), centred("St. Patrick's Day"));
    EXPECT_EQ(screen.cell(15, 20).foreground, colour::light_cyan + colour::blink);
    draw(3, 1992);  // not today in another year
    EXPECT_NE(screen.cell(cell_of(0).row, cell_of(0).column + 3).foreground, colour::bright_white + colour::blink);
    // The first draw left an event line in this row, so the second has to erase it and not merely
    // omit its own.
    EXPECT_EQ(screen.row_text(15, 3, 47), std::string(47, ' '));
}

// The line for today's event is light cyan in March; this November case expects light green,
// blinking in the same way.
TEST_F(CalendarPage, NovemberAndDecemberEventLinesAreGreen) {
    page.today_day = 3;
    page.today_month = 11;
    page.today_year = 1992;
    draw(11, 1992);
    EXPECT_EQ(screen.row_text(15, 3, 47), centred("ELECTION DAY!"));
    EXPECT_EQ(screen.cell(15, 20).foreground, colour::light_green + colour::blink);
}

TEST_F(CalendarPage, ALaterEventOfTodayReplacesTheWholeLine) {
    page.today_day = 1;
    page.today_month = 4;
    page.today_year = 1990;  // a Sunday: the clocks change, then April Fool's
    draw(4, 1990);
    // The comparison spans the full 47 columns, so remains of the earlier event on either side
    // would fail it.
    EXPECT_EQ(screen.row_text(15, 3, 47), centred("APRIL FOOL'S DAY!"));
}

TEST_F(CalendarPage, TheGreetingShowsOnItsDay) {
    page.today_day = 22;
    page.today_month = 4;
    page.today_year = 1991;
    draw(4, 1991);
    EXPECT_EQ(screen.row_text(15, 3, 47), centred("Hi there! Wish me a Happy Birthday!"));
    draw(4, 1991, calendar_list_view);
    // The greeting belongs to the grid's line for today and is not an event of the month. The six
    // columns read hold the day number, so a listed 22nd would be found.
    for (int row = 7; row <= 15; ++row) EXPECT_EQ(screen.row_text(row, 4, 6).find("22"), std::string::npos);
}

// The grid closes up over the missing days, so from the 15th on a day has index first + d - 11:
// the 31st falls at 1 + 31 - 11 = 21, and the month takes 21 cells. The two days that meet at the
// gap share a colour of their own.
TEST_F(CalendarPage, October1582SkipsTheTenDaysUnderRule1) {
    draw(10, 1582);
    const int first = 1;  // October 1 was a Monday, so the 4th is a Thursday
    EXPECT_EQ(cell_text(first + 3), "   4");
    EXPECT_EQ(cell_text(first + 4), "  15");  // Friday
    EXPECT_EQ(cell_colour(first + 3), colour::light_cyan);
    EXPECT_EQ(cell_colour(first + 4), colour::light_cyan);
    EXPECT_EQ(cell_colour(first + 2), colour::yellow);
    EXPECT_EQ(cell_colour(first + 5), colour::yellow);
    EXPECT_EQ(cell_text(first + 20), "  31");
    EXPECT_EQ(cell_colour(first + 20), colour::yellow);  // no Halloween in the reform month
    EXPECT_EQ(cell_text(first + 21), "    ");
    EXPECT_EQ(screen.row_text(15, 3, 47), centred("Introduction of Gregorian Calendar"));
    EXPECT_EQ(screen.cell(15, 10).foreground, colour::yellow);
}

// Here the shift is one larger, with index first + d - 12 from the 14th on: the 30th falls at 2 +
// 30 - 12 = 20, which leaves a month of 19 days.
TEST_F(CalendarPage, September1752SkipsElevenDaysUnderRule2) {
    draw(9, 1752, calendar_grid_view, 2);
    const int first = 2;  // a Tuesday: September 2 is a Wednesday
    EXPECT_EQ(cell_text(first + 1), "   2");
    EXPECT_EQ(cell_text(first + 2), "  14");  // Thursday
    EXPECT_EQ(cell_colour(first + 1), colour::light_cyan);
    EXPECT_EQ(cell_colour(first + 2), colour::light_cyan);
    EXPECT_EQ(cell_text(first + 18), "  30");
    EXPECT_EQ(cell_text(first + 19), "    ");
    EXPECT_EQ(screen.row_text(15, 3, 47), centred("GB/US Introduction of Gregorian Calendar"));
}

// Each reform gap depends on the rule as well as on the month. Where the other rule is in force,
// day d stays at first + d - 1 and the line about the introduction is absent.
TEST_F(CalendarPage, ReformMonthsOfTheOtherRuleAreWhole) {
    draw(9, 1752, calendar_grid_view, 1);
    EXPECT_EQ(cell_text(5 + 13), "  14");  // 1752 September 1 was a Friday in the Gregorian calendar
    EXPECT_EQ(screen.row_text(15, 3, 47), std::string(47, ' '));
    draw(10, 1582, calendar_grid_view, 2);
    EXPECT_EQ(cell_text(1 + 14), "  15");  // all 31 Julian days, the 1st a Monday
    EXPECT_EQ(cell_text(1 + 30), "  31");
}

TEST_F(CalendarPage, CaptionsNameTheCalendarInForce) {
    draw(3, -47);
    EXPECT_EQ(caption(), centred("[JULIAN PROLEPTIC CALENDAR]"));
    EXPECT_EQ(screen.cell(4, 15).foreground, colour::bright_white);
    draw(3, -46);
    // The previous draw put a caption in this row, so blanks here also show that it was cleared.
    EXPECT_EQ(caption(), std::string(47, ' '));
    draw(3, 1991, calendar_grid_view, 0);
    EXPECT_EQ(caption(), centred("[JULIAN CALENDAR]"));
    draw(10, 1582, calendar_grid_view, 0);
    EXPECT_EQ(caption(), std::string(47, ' '));
    draw(3, 1991, calendar_grid_view, 1);
    EXPECT_EQ(caption(), std::string(47, ' '));
    // Under flag 2 the two captioned months lie near the ends of the span between the reforms:
    // August 1752 is the last month before the British change and November 1582 the first after
    // the other one.
    draw(8, 1752, calendar_grid_view, 2);
    EXPECT_EQ(caption(), centred("[JULIAN CALENDAR GB/US]"));
    draw(11, 1582, calendar_grid_view, 2);
    EXPECT_EQ(caption(), centred("[JULIAN CALENDAR GB/US]"));
    draw(9, 1752, calendar_grid_view, 2);
    EXPECT_EQ(caption(), std::string(47, ' '));
}

TEST_F(CalendarPage, HeadingsShowFourYearDigitsAndTheSign) {
    EXPECT_EQ(month_heading(3, 1991), "MARCH 1991");
    // The sign comes in addition to the four padded digits, so a negative year takes five
    // characters.
    EXPECT_EQ(month_heading(10, -44), "OCTOBER -0044");
    EXPECT_EQ(month_heading(1, 0), "JANUARY 0000");
    EXPECT_EQ(month_heading(7, 622), "JULY 0622");
    draw(1, 0);
    EXPECT_EQ(screen.row_text(5, 3, 47), centred("JANUARY 0000"));
}

// The 29th has index first + 28, so that cell tells whether the month has a leap day. The 1st
// moves with year and calendar, hence the different bases 6, 4 and 2.
TEST_F(CalendarPage, FebruaryOfALeapYearHas29Days) {
    draw(2, 1992);  // 1992 February 1 was a Saturday
    EXPECT_EQ(cell_text(6 + 28), "  29");
    EXPECT_EQ(cell_text(6 + 29), "    ");
    draw(2, 1900);  // no leap day in the Gregorian 1900
    EXPECT_EQ(cell_text(4 + 28), "    ");
    draw(2, 1900, calendar_grid_view, 0);  // but the Julian one has it, from a Tuesday (Gregorian 13th)
    EXPECT_EQ(cell_text(2), "   1");
    EXPECT_EQ(cell_text(2 + 28), "  29");
}

// These are movable days. In 1994 the Mondays of February are the 7th, 14th and 21st, and the
// third one counts. In 1988 November 1 was itself a Tuesday, but the election follows the first
// Monday, the 7th, and so falls on the 8th.
TEST_F(CalendarPage, President1994AndElections1992And1988ListOnTheirRealDays) {
    draw(2, 1994, calendar_list_view);
    EXPECT_EQ(screen.row_text(7, 4, 23), "12   Lincoln's Birthday");
    EXPECT_EQ(screen.row_text(8, 4, 20), "14   Valentine's Day");
    EXPECT_EQ(screen.row_text(9, 4, 20), "21   President's Day");
    EXPECT_EQ(screen.row_text(10, 4, 26), "22   Washington's Birthday");
    draw(11, 1992, calendar_list_view);
    EXPECT_EQ(screen.row_text(7, 4, 18), " 3   ELECTION DAY!");
    draw(11, 1988, calendar_list_view);
    EXPECT_EQ(screen.row_text(7, 4, 18), " 8   ELECTION DAY!");
    EXPECT_EQ(screen.row_text(8, 4, 24), "24   HAPPY THANKSGIVING!");
}

TEST_F(CalendarPage, Halloween1993EndsDaylightTime) {
    draw(10, 1993, calendar_list_view);
    EXPECT_EQ(screen.row_text(7, 4, 41), "31   HALLOWEEN; End Daylight Savings Time");
    // Both events of the 31st share one row, so the next must be empty; a second entry for the
    // same day would show here.
    EXPECT_EQ(screen.row_text(8, 4, 10), std::string(10, ' '));
    draw(10, 1993);
    EXPECT_EQ(cell_colour(5 + 30), colour::yellow);  // the combined event keeps the day's colour
}

}  // namespace
}  // namespace korvalis
