#include "astro/rise_set_page.h"

#include <gtest/gtest.h>

#include "console/colours.h"

namespace korvalis {
namespace {

class RiseSetPage : public ::testing::Test {
protected:
    Screen screen;
    RiseSetTable table;
    RiseSetPageState state;

    void show(const RiseSetKey& key) {
        compute_rise_set(table, key, 58.0);
        draw_rise_set_frame(screen);
        draw_rise_set_values(screen, table, "Los Angeles", CalendarRule::gregorian_from_1582,
                             state);
    }
};

TEST_F(RiseSetPage, TheWorkedExampleInItsRowsAndColumns) {
    // Worked example of the almanac: 34 N, 118.3 W, 1991 December 20, PST.
    show({2448610.5, 34.0, -118.3, 0.0, -8 * 3600.0});
    EXPECT_EQ(screen.row_text(5, 31, 7), "Morning");
    EXPECT_EQ(screen.row_text(5, 41, 7), "Evening");
    EXPECT_EQ(screen.row_text(7, 4, 15), "Sunrise/Sunset:");
    EXPECT_EQ(screen.cell(7, 4).foreground, colour::bright_white);
    const struct { int row; const char* morning; const char* evening; } lines[] = {
        {7, "06:53.7", "16:46.9"}, {8, "06:25.9", "17:14.7"},
        {9, "05:54.7", "17:45.9"}, {10, "05:24.1", "18:16.5"}};
    for (const auto& line : lines) {
        EXPECT_EQ(screen.row_text(line.row, 30, 7), line.morning) << line.row;
        EXPECT_EQ(screen.row_text(line.row, 40, 7), line.evening) << line.row;
        EXPECT_EQ(screen.cell(line.row, 30).foreground, colour::yellow) << line.row;
    }
    EXPECT_EQ(screen.row_text(12, 10, 38), std::string(38, ' '));  // no legend
    EXPECT_EQ(screen.row_text(14, 4, 32), "Calculations for:    Los Angeles");
    EXPECT_EQ(screen.cell(14, 25).foreground, colour::yellow);
    EXPECT_EQ(screen.row_text(15, 26, 19), "Friday, 20 DEC 1991");
    EXPECT_EQ(screen.cell(15, 26).foreground, colour::yellow);
}

TEST_F(RiseSetPage, MissingEventsShowStarsAndTheLegend) {
    // 70 N at the June solstice of 1992: the Sun never sets.
    show({2448794.5, 70.0, 25.0, 0.0, 2 * 3600.0});
    for (int row = 7; row <= 10; ++row) {
        EXPECT_EQ(screen.row_text(row, 30, 8), "********") << row;
        EXPECT_EQ(screen.row_text(row, 40, 8), "********") << row;
    }
    EXPECT_EQ(screen.row_text(12, 10, 38), "******** = No phenomenon for this date");
    EXPECT_EQ(screen.cell(12, 10).foreground, colour::yellow);
    EXPECT_EQ(screen.cell(12, 20).foreground, colour::bright_white);
    EXPECT_EQ(screen.row_text(15, 26, 19), "Sunday, 21 JUN 1992");
    EXPECT_EQ(screen.cell(15, 26).foreground, colour::bright_white);
}

TEST_F(RiseSetPage, ANewDateClearsTheOldDateTextAndLegend) {
    show({2448794.5 + 3, 70.0, 25.0, 0.0, 2 * 3600.0});  // Wednesday, 24 JUN 1992
    // Only the values pass runs for the new date, as at midnight.
    compute_rise_set(table, {2448610.5, 34.0, -118.3, 0.0, -8 * 3600.0}, 58.0);
    draw_rise_set_values(screen, table, "Los Angeles", CalendarRule::gregorian_from_1582, state);
    EXPECT_EQ(screen.row_text(15, 26, 22), "Friday, 20 DEC 1991   ");
    EXPECT_EQ(screen.row_text(12, 10, 38), std::string(38, ' '));
}

// Each run of starred rows is told in words beside the legend, in bright
// white, and a date with times for every row clears the words.
TEST_F(RiseSetPage, StarredRowsSayWhatTheSunDoes) {
    const std::string blank(46, ' ');
    const struct {
        const char* place;
        RiseSetKey key;
        std::string upper, lower;  // rows 11 and 13
        int starred_rows;          // from the top (rise/set) or, negative, from the bottom
    } cases[] = {
        {"Tromso 21 June", {2461212.5, 69.65, 18.96, 0.0, 2 * 3600.0}, blank,
         "All rows: above the horizon all day", 4},
        {"Tromso 21 December", {2461395.5, 69.65, 18.96, 0.0, 3600.0}, blank,
         "Sunrise/Sunset: below the horizon all day", 1},
        {"Reykjavik 20 May", {2461180.5, 64.15, -21.94, 0.0, 0.0}, blank,
         "Civil to Astronomical: twilight all night", -3},
        {"80 N 21 December", {2461395.5, 80.0, 15.0, 0.0, 3600.0}, blank,
         "Sunrise to Nautical: below -12° all day", 3},
        {"89.9 N 16 March", {2461115.5, 89.9, 0.0, 0.0, 0.0}, "Sunrise/Sunset: below the horizon all day",
         "Civil to Astronomical: twilight all day", 4},
    };
    for (const auto& c : cases) {
        table = RiseSetTable{};
        show(c.key);
        for (int line = 0; line < 4; ++line) {
            const bool starred = c.starred_rows > 0 ? line < c.starred_rows : line >= 4 + c.starred_rows;
            EXPECT_EQ(screen.row_text(7 + line, 30, 8) == "********", starred) << c.place << ", row " << 7 + line;
        }
        EXPECT_EQ(screen.row_text(12, 10, 38), "******** = No phenomenon for this date") << c.place;
        EXPECT_EQ(screen.row_text(11, 4, 46).substr(0, c.upper.size()), c.upper) << c.place;
        EXPECT_EQ(screen.row_text(13, 4, 46).substr(0, c.lower.size()), c.lower) << c.place;
        EXPECT_EQ(screen.cell(13, 4).foreground, colour::bright_white) << c.place;
    }
    compute_rise_set(table, {2448610.5, 34.0, -118.3, 0.0, -8 * 3600.0}, 58.0);
    draw_rise_set_values(screen, table, "Los Angeles", CalendarRule::gregorian_from_1582, state);
    EXPECT_EQ(screen.row_text(11, 4, 46), blank);
    EXPECT_EQ(screen.row_text(13, 4, 46), blank);
}

// Years before AD 1 are shown with their minus sign, as the calendar shows
// them: 100 BC (-100) must not read as AD 100. The longest such text still
// leaves nothing of itself behind when the date changes.
TEST_F(RiseSetPage, AYearBeforeOurEraKeepsItsSign) {
    // 100 BC June 21 (Julian calendar) is JD 1685069.5.
    show({1685069.5, 34.0, -118.3, 0.0, -8 * 3600.0});
    EXPECT_EQ(rise_set_date_text(1685069.5, CalendarRule::gregorian_from_1582), "Wednesday, 21 JUN -0100");
    EXPECT_EQ(screen.row_text(15, 26, 23), "Wednesday, 21 JUN -0100");
    compute_rise_set(table, {2448610.5, 34.0, -118.3, 0.0, -8 * 3600.0}, 58.0);
    draw_rise_set_values(screen, table, "Los Angeles", CalendarRule::gregorian_from_1582, state);
    EXPECT_EQ(screen.row_text(15, 26, 23), "Friday, 20 DEC 1991    ");
}

}  // namespace
}  // namespace korvalis
