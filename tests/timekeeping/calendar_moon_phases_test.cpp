// The Moon's principal phases on the calendar page: among the events of the
// list view with their local and UT times, and marked on the day grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/moon_phases.h"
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

// A phase ten seconds before a local midnight is shown at 00:00: it belongs
// to the next day, and at the end of a month to the next month.
TEST(MoonPhasesOfMonth, InTheLastHalfMinuteOfADayStandOnTheNextDayAt0000) {
    constexpr CalendarRule rule = CalendarRule::gregorian_from_1582;
    // The new moons of 2027 January 7 (20:24 UT) and August 31 (17:41 UT),
    // placed at 23:59:50 local of their UT days.
    const struct Case { int month, year, ut_day, listed_month, day; } cases[] = {
        {1, 2027, 7, 1, 8},
        {8, 2027, 31, 9, 1},
    };
    for (const Case& c : cases) {
        const PhaseInstant phase =
            next_principal_phases(julian_date_from_calendar(c.ut_day, c.month, c.year, rule), 1).front();
        ASSERT_EQ(phase.phase, PrincipalPhase::new_moon);
        const double ut_midnight = std::floor(phase.jd - 0.5) + 0.5;
        const double offset = (ut_midnight + 1.0 - phase.jd) * 86400.0 - 10.0;
        for (int month : {c.month, c.listed_month}) {
            MonthEvents events;
            add_moon_phases(events, month, c.year, rule, offset);
            bool found = false;
            for (const MoonPhaseOfMonth& listed : events.moon_phases) {
                if (listed.phase != 0 || listed.local.minutes != 0) continue;
                found = true;
                EXPECT_EQ(month, c.listed_month) << "never on the day before, at 00:00";
                EXPECT_EQ(listed.day, c.day);
                EXPECT_EQ(listed.local.date.day, c.day);
                EXPECT_EQ(listed.text.substr(0, 16), "New Moon: 00:00 ");
            }
            EXPECT_EQ(found, month == c.listed_month) << month;
        }
    }
}

}  // namespace
}  // namespace korvalis
