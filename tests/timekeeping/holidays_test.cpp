// The holiday table: which events fall on which days, in their order and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colours.h"
#include "console/cp437.h"
#include "timekeeping/holidays.h"

namespace korvalis {
namespace {

struct Found {
    std::string text;
    int colour;
};

std::vector<Found> events_on(int day, int month, int year, bool grid_view = true, int greeting_day = 22,
                             int greeting_month = 4) {
    const CalendarRule rule = CalendarRule::gregorian_from_1582;
    const MonthEvents month_info = month_events(month, year, rule, greeting_day, greeting_month, grid_view);
    const int weekday = day_of_week(julian_date_from_calendar(day, month, year, rule), 0).number;
    std::vector<Found> found;
    for (const CalendarEvent& e : events_of_day({day, month, year, weekday}, month_info))
        found.push_back({utf8_from_cp437(e.text), e.colour});
    return found;
}

struct HolidayCase {
    int day, month, year;
    std::string text;
    int colour;
};

TEST(Holidays, EachRuleFindsItsDayAndColour) {
    const std::vector<HolidayCase> cases = {
        {1, 1, 1991, "HAPPY NEW YEAR!", colour::light_green},
        {14, 2, 1991, "Valentine's Day", colour::light_red},
        {12, 2, 1991, "Lincoln's Birthday", colour::light_green},
        {21, 2, 1994, "President's Day", colour::light_green},   // the third Monday: 1994's was February 21
        {15, 2, 1993, "President's Day", colour::light_green},   // the earliest a third Monday can be
        {22, 2, 1991, "Washington's Birthday", colour::light_green},
        {17, 3, 1991, "St. Patrick's Day", colour::light_green},
        {7, 4, 1991, "Begin Daylight Savings Time", colour::light_green},   // first Sunday of April
        {11, 3, 2007, "Begin Daylight Savings Time", colour::light_green},  // second Sunday of March
        {1, 4, 1991, "APRIL FOOL'S DAY!", keep_day_colour},
        {31, 3, 1991, "Easter Sunday", colour::light_red},
        {15, 4, 1991, "Federal/State Income Taxes Due!", colour::light_red},  // a Monday
        {16, 4, 1990, "Federal/State Income Taxes Due!", colour::light_red},  // the 15th was a Sunday
        {17, 4, 1989, "Federal/State Income Taxes Due!", colour::light_red},  // the 15th was a Saturday
        {27, 5, 1991, "Memorial Day", colour::light_red},
        {14, 6, 1991, "U. S. Flag Day", colour::light_green},
        {4, 7, 1991, "INDEPENDENCE DAY!", colour::light_green},
        {2, 9, 1991, "Labor Day", colour::light_green},
        {27, 10, 1991, "End Daylight Savings Time", colour::light_green},
        {4, 11, 2007, "End Daylight Savings Time", colour::light_green},  // first Sunday of November
        {31, 10, 1993, "HALLOWEEN; End Daylight Savings Time", keep_day_colour},
        {31, 10, 1991, "HALLOWEEN!", colour::light_green},
        {31, 10, 2010, "HALLOWEEN!", colour::light_green},  // a Sunday, but the clocks change on November 7
        {3, 11, 1992, "ELECTION DAY!", colour::light_green},  // the Tuesday after the first Monday
        {8, 11, 1988, "ELECTION DAY!", colour::light_green},
        {2, 11, 1993, "ELECTION DAY!", colour::light_green},
        {28, 11, 1991, "HAPPY THANKSGIVING!", colour::light_green},
        {25, 12, 1991, "MERRY CHRISTMAS!", colour::light_green},
        {22, 4, 1991, "Hi there! Wish me a Happy Birthday!", keep_day_colour},
    };
    for (const HolidayCase& c : cases) {
        const std::vector<Found> found = events_on(c.day, c.month, c.year);
        ASSERT_EQ(found.size(), 1u) << c.text << " " << c.year;
        EXPECT_EQ(found[0].text, c.text) << c.year;
        EXPECT_EQ(found[0].colour, c.colour) << c.text;
    }
}

TEST(Holidays, DaysTheOldTableGotWrongHaveNoEvent) {
    // The second Monday of February 1994 and the second Tuesday of November 1992.
    EXPECT_TRUE(events_on(14, 2, 1994).size() == 1 && events_on(14, 2, 1994)[0].text == "Valentine's Day");
    EXPECT_TRUE(events_on(10, 11, 1992).empty());
    EXPECT_TRUE(events_on(1, 11, 1988).empty());  // the first Tuesday, but before the first Monday
    // From 2007 the first Sunday of April and the last Sunday of October are ordinary days.
    EXPECT_TRUE(events_on(1, 4, 2007).size() == 1);  // April Fool's only
    EXPECT_TRUE(events_on(28, 10, 2007).empty());
    EXPECT_TRUE(events_on(16, 4, 1900).empty());  // a Monday after a Sunday 15th, but no taxes before 1901
    EXPECT_EQ(events_on(16, 4, 1901).size(), 0u);  // a Tuesday
    EXPECT_EQ(events_on(15, 4, 1901)[0].text, "Federal/State Income Taxes Due!");
}

TEST(Holidays, SeveralEventsOfADayKeepTheTableOrder) {
    // 1991 March 21 is the equinox; 2008 March 23 is Easter after a 20 March equinox.
    const std::vector<Found> fools_and_daylight = events_on(1, 4, 1990);  // a Sunday
    ASSERT_EQ(fools_and_daylight.size(), 2u);
    EXPECT_EQ(fools_and_daylight[0].text, "Begin Daylight Savings Time");
    EXPECT_EQ(fools_and_daylight[1].text, "APRIL FOOL'S DAY!");
    const std::vector<Found> equinox = events_on(21, 3, 1991);
    ASSERT_EQ(equinox.size(), 1u);
    EXPECT_EQ(equinox[0].text.substr(0, 27), "Vernal Equinox: 21-03-1991 ");
    EXPECT_EQ(equinox[0].colour, keep_day_colour);
}

TEST(Holidays, SeasonTextsNameTheirEvent) {
    EXPECT_EQ(events_on(21, 6, 1991)[0].text.substr(0, 17), "Summer Solstice: ");
    EXPECT_EQ(events_on(23, 9, 1991)[0].text.substr(0, 18), "Autumnal Equinox: ");
    EXPECT_EQ(events_on(22, 12, 1991)[0].text.substr(0, 17), "Winter Solstice: ");
}

TEST(Holidays, TheGreetingShowsOnlyInTheGrid) {
    EXPECT_TRUE(events_on(22, 4, 1991, false).empty());
    EXPECT_EQ(events_on(5, 8, 1991, true, 5, 8).size(), 1u);
}

TEST(Holidays, EasterCountsOnlyAfterTheReform) {
    for (int year : {1500, 1582, 1583}) {
        const MonthDay easter = easter_sunday(year);
        bool shown = false;
        for (const Found& f : events_on(easter.day, easter.month, year)) shown = shown || f.text == "Easter Sunday";
        EXPECT_EQ(shown, year > 1582) << year;
    }
}

}  // namespace
}  // namespace korvalis
