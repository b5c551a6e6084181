// The Moon's principal phases on the calendar page: among the events of the
// list view with their local and UT times, and marked on the day grid.
#include <gtest/gtest.h>

#include <string>

#include "timekeeping/calendar_page.h"
#include "timekeeping/holidays.h"

namespace korvalis {
namespace {

// PyEphem 4.1.4 (Debian python3-ephem) for 1991 March: last quarter 8th
// 10:31:56, new moon 16th 08:10:30, first quarter 23rd 06:02:44, full moon
// 30th 07:17:24 UT.
class CalendarMoonPhases : public ::testing::Test {
protected:
    void draw(int view, double zone_offset_seconds) {
        page.view = view;
        page.zone_offset_seconds = zone_offset_seconds;
        draw_calendar_frame(screen);
        draw_calendar_page(screen, page);
    }
    std::string row(int r, int length) const { return screen.row_text(r, 4, length); }

    Screen screen;
    CalendarPageRequest page{1, 1, 1900, 3, 1991, calendar_grid_view, 1, 0, 0, true, 0};
};

TEST_F(CalendarMoonPhases, StandAmongTheEventsOfTheListWithTheirTimes) {
    draw(calendar_list_view, 0);
    EXPECT_EQ(row(7, 35), " 8   Last Quarter: 10:32 (10:32 UT)");
    // 08:10:30 lies on the half minute: only the ten minutes are sure.
    EXPECT_EQ(row(8, 19), "16   New Moon: 08:1");
    EXPECT_EQ(row(9, 22), "17   St. Patrick's Day");
    EXPECT_EQ(row(10, 32), "21   Vernal Equinox: 21-03-1991 ");
    EXPECT_EQ(row(11, 36), "23   First Quarter: 06:03 (06:03 UT)");
    EXPECT_EQ(row(12, 32), "30   Full Moon: 07:17 (07:17 UT)");
    EXPECT_EQ(row(13, 18), "31   Easter Sunday");
}

TEST_F(CalendarMoonPhases, AreDatedOnTheLocalDate) {
    // Eleven hours west of Greenwich the new moon falls on the 15th at
    // 21:10, and the full moon on the 29th.
    draw(calendar_list_view, -11 * 3600);
    EXPECT_EQ(row(8, 19), "15   New Moon: 21:1");
    EXPECT_EQ(row(12, 32), "29   Full Moon: 20:17 (07:17 UT)");
}

TEST_F(CalendarMoonPhases, AreMarkedBesideTheirDaysOnTheGrid) {
    draw(calendar_grid_view, 0);
    // 1991 March 1 was a Friday: the 8th is in the second row, sixth cell.
    EXPECT_EQ(screen.row_text(10, 11 + 4 * 5, 4), " ▌ 8");
    EXPECT_EQ(screen.row_text(11, 11 + 4 * 6, 4), " ■16");
    EXPECT_EQ(screen.row_text(12, 11 + 4 * 6, 4), " ▐23");
    EXPECT_EQ(screen.row_text(13, 11 + 4 * 6, 4), " ○30");
    EXPECT_EQ(screen.row_text(12, 11, 4), "  17");
}

TEST(MoonPhasesOfMonth, StayWithinTheMonthAtEitherEndOfTheYear) {
    // 2025 December: new moon 20th 01:43 UT, full moon 4th 23:14 UT, so a
    // zone of +1 h puts the full moon on the 5th; and the list never holds a
    // phase of another month.
    MonthEvents events;
    add_moon_phases(events, 12, 2025, CalendarRule::gregorian_from_1582, 3600);
    ASSERT_GE(events.moon_phases.size(), 4u);
    for (const MoonPhaseOfMonth& phase : events.moon_phases) {
        EXPECT_GE(phase.day, 1);
        EXPECT_LE(phase.day, 31);
    }
    EXPECT_EQ(events.moon_phases.front().day, 5);
    EXPECT_EQ(events.moon_phases.front().phase, 2);
}

}  // namespace
}  // namespace korvalis
