// The Julian date information page: its labels and the values of an instant.
#include <gtest/gtest.h>

#include <string>

#include "console/colours.h"
#include "timekeeping/calendar.h"
#include "timekeeping/date_info.h"

namespace korvalis {
namespace {

// An instant at 0h UT with zone offset 0, the local date the same.
DateInfoInstant at_midnight(double jd) {
    // For jd 2448000.5 this gives 1990 April 19 with a day fraction of 0. UT and local fields are
    // then filled from the same result, so every expected local date below equals the UT date.
    const CalendarDate date = calendar_from_julian_date(jd, CalendarRule::gregorian_from_1582);
    DateInfoInstant t;
    t.jd = jd;
    t.ut_year = t.local_year = date.year;
    t.ut_month = t.local_month = date.month;
    t.ut_day = t.local_day = date.day;
    t.ut_seconds = date.day_fraction * 86400.0;
    // Years of 365.25 days counted from 2000.0 at JD 2451545.0. For 2448000.5 that is 2000 -
    // 3544.5 / 365.25 = 1990.295688, the value the page test expects in row 10.
    t.julian_epoch = 2000.0 + (jd - 2451545.0) / 365.25;
    // The same idea with the slightly shorter Besselian year. For 2448000.5 it gives 1900 +
    // 32980.18648 / 365.242198781, about 1990.2968, so the two epochs differ only from the third
    // decimal on.
    t.besselian_epoch = 1900.0 + (jd - 2415020.31352) / 365.242198781;
    return t;
}

// Each test gets a fresh Screen, but several draws within one test share it. That is how the tests
// see whether a later draw wipes what an earlier one left.
class DateInfoPage : public ::testing::Test {
protected:
    // The frame goes first because it carries the labels and the border, and the values are
    // written into it. The frame needs the calendar flag and UT year since both decide which
    // labels appear.
    void draw(const DateInfoInstant& t) {
        draw_date_info_frame(screen, t.calendar_flag, t.ut_year);
        draw_date_info_values(screen, t);
    }
    Screen screen;
};

TEST_F(DateInfoPage, LabelsAndNotes) {
    draw(at_midnight(2448000.5));
    EXPECT_EQ(screen.row_text(3, 2, 27), "[ JULIAN DATE INFORMATION ]");
    EXPECT_EQ(screen.row_text(4, 7, 18), "UTC Calendar Date:");
    EXPECT_EQ(screen.cell(4, 7).foreground, colour::yellow);
    // The zero points in rows 5 to 8 are the dates at which each count is 0, and
    // JulianDate2448000Point5 checks the matching subtractions.
    EXPECT_EQ(screen.row_text(5, 3, 30), " JD Julian Date -4713 JAN  1.5");
    EXPECT_EQ(screen.cell(5, 4).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(5, 19).foreground, colour::white);
    EXPECT_EQ(screen.row_text(6, 3, 30), "MJD Julian Date  1858 NOV 17.0");
    EXPECT_EQ(screen.row_text(7, 3, 30), "DJD Julian Date  1900 JAN  0.5");
    EXPECT_EQ(screen.row_text(8, 3, 30), "TJD Julian Date  1968 MAY 23.0");
    EXPECT_EQ(screen.row_text(9, 3, 25), "JED Julian Ephemeris Date");
    EXPECT_EQ(screen.row_text(10, 3, 31), " JE Julian Epoch    365.25 days");
    EXPECT_EQ(screen.row_text(11, 3, 33), " BE Besselian Epoch 365.2422 days");
    EXPECT_EQ(screen.row_text(12, 3, 32), "DOY UTC Day-of-Year NORAD Format");
    EXPECT_EQ(screen.row_text(13, 3, 25), "LOCAL Day-of-Year & Date:");
    EXPECT_EQ(screen.cell(13, 3).foreground, colour::light_green);
    EXPECT_EQ(screen.cell(13, 9).foreground, colour::bright_white);
    EXPECT_EQ(screen.row_text(14, 3, 24), "LOCAL Day-of-Week & Day:");
    EXPECT_EQ(screen.row_text(15, 3, 21), "LOCAL Year/Week Code:");
    EXPECT_EQ(screen.cell(10, 10).background, colour::brown);
}

TEST_F(DateInfoPage, CalendarNameFollowsTheFlag) {
    draw_date_info_frame(screen, 0, 1991);
    // Flag 0 selects the Julian name and flag 2 the GB/US one. The flag a DateInfoInstant starts
    // with gives "UTC", as the test above shows.
    EXPECT_EQ(screen.row_text(4, 7, 21), "Julian Calendar Date:");
    draw_date_info_frame(screen, 2, 1991);
    EXPECT_EQ(screen.row_text(4, 7, 20), "GB/US Calendar Date:");
}

TEST_F(DateInfoPage, EarlyYearsLeaveOutNoradAndWeekCode) {
    draw(at_midnight(2433282.5 - 1.0));  // 1949 December 31
    // In 1949 the whole NORAD row is blank, label included, while the week code label in row 15
    // stays.
    EXPECT_EQ(screen.row_text(12, 3, 47), std::string(47, ' '));
    EXPECT_EQ(screen.row_text(15, 3, 47).substr(0, 21), "LOCAL Year/Week Code:");
    draw(at_midnight(2415020.5 - 1.0));  // 1899 December 31
    // Row 15 held its label after the previous draw, so this passes only if the frame blanks the
    // row for 1899 and does not merely skip it.
    EXPECT_EQ(screen.row_text(15, 3, 47), std::string(47, ' '));
}

TEST_F(DateInfoPage, JulianDate2448000Point5) {
    DateInfoInstant t = at_midnight(2448000.5);  // 1990 April 19, 0h UT
    // 57 / 86400 of a day is 0.000660, which is the whole difference between the JD and JED rows.
    t.delta_t = 57.0;
    draw(t);
    // The value fills columns 32 to 49 and the border stands in column 50. One digit more would
    // overwrite it.
    EXPECT_EQ(screen.row_text(4, 32, 19), "1990 APR 19.000000║");  // ends inside the frame
    EXPECT_EQ(screen.cell(4, 32).foreground, colour::bright_white);
    EXPECT_EQ(screen.row_text(5, 35, 15), " 2448000.500000");
    // 2448000.5 less 2400000.5 is 48000. The DJD row subtracts 2415020 and the TJD row 2440000.5.
    EXPECT_EQ(screen.row_text(6, 35, 15), "   48000.000000");  // MJD
    EXPECT_EQ(screen.row_text(7, 35, 15), "   32980.500000");  // DJD
    EXPECT_EQ(screen.row_text(8, 35, 15), "    8000.000000");  // TJD
    EXPECT_EQ(screen.row_text(9, 35, 15), " 2448000.500660");  // JED: 57 s later
    EXPECT_EQ(screen.cell(6, 40).foreground, colour::yellow);
    EXPECT_EQ(screen.row_text(10, 35, 15), "   J1990.295688");
    EXPECT_EQ(screen.row_text(11, 36, 14).substr(0, 8), "  B1990.");
    // January to March have 31 + 28 + 31 = 90 days, so 19 April is day 109. The year's last two
    // digits stand in front of it, 90 x 1000 + 109.
    EXPECT_EQ(screen.row_text(12, 38, 12), "90109.000000");  // 19 April is day 109
    EXPECT_EQ(screen.row_text(13, 32, 18), "109    1990 APR 19");
    EXPECT_EQ(screen.cell(13, 32).foreground, colour::light_green);
    // Weekdays are numbered from Sunday as 1, so Thursday is 5.
    EXPECT_EQ(screen.row_text(14, 31, 19), "   5       Thursday");
}

TEST_F(DateInfoPage, NoradEpochAlwaysHasFiveDigitsBeforeThePoint) {
    // The number itself has no leading zeros: year 00 adds nothing, and noon on January 5 is 5 +
    // 0.5. The padding to five digits is therefore the page's work, which the rows below check.
    EXPECT_DOUBLE_EQ(norad_epoch(5, 1, 2000, 43200.0, 1), 5.5);
    DateInfoInstant t = at_midnight(2451547.5);  // 2000 January 4
    t.ut_seconds = 43200.0;
    draw(t);
    EXPECT_EQ(screen.row_text(12, 38, 12), "00004.500000");
    draw(at_midnight(2451573.5));  // 2000 January 30
    EXPECT_EQ(screen.row_text(12, 38, 12), "00030.000000");
    draw(at_midnight(2451725.5));  // 2000 June 30, day 182
    // 2000 is a leap year: 31 + 29 + 31 + 30 + 31 + 30 = 182.
    EXPECT_EQ(screen.row_text(12, 38, 12), "00182.000000");
    draw(at_midnight(2455197.5));  // 2010 January 1
    // From 2010 the year fills both leading places, 10 x 1000 + 1, and no padding is needed.
    EXPECT_EQ(screen.row_text(12, 38, 12), "10001.000000");
}

TEST_F(DateInfoPage, DayOfYearAndWeekCodeOfJanuary1991) {
    draw(at_midnight(2448257.5));  // 1991 January 1, a Tuesday
    EXPECT_EQ(screen.row_text(13, 32, 18), "  1    1991 JAN 01");
    EXPECT_EQ(screen.row_text(15, 31, 4), "9101");
    EXPECT_EQ(day_of_year(1, 1, 1991, 1), 1);
    EXPECT_EQ(day_of_year(31, 12, 1992, 1), 366);
    // Weeks run from Sunday to Saturday and week 1 begins on January 1 whatever its weekday. In
    // 1991 it has only five days, Tuesday to Saturday. The code is the two-digit year followed by
    // the two-digit week.
    EXPECT_EQ(year_week_code(1991, 5, 1, 1991, 1), 9101);  // Saturday, still week 1
    EXPECT_EQ(year_week_code(1991, 6, 1, 1991, 1), 9102);  // Sunday begins week 2
    draw(at_midnight(2448262.5));
    EXPECT_EQ(screen.row_text(14, 31, 19), "   1         Sunday");
    EXPECT_EQ(screen.row_text(15, 31, 4), "9102");
}

TEST_F(DateInfoPage, YearsBeforeOurEraAreMarkedInRed) {
    DateInfoInstant t = at_midnight(1704987.5);  // -45 January 1 (Julian)
    t.calendar_flag = 1;
    // Setting the year by hand fixes the sign and digits to be printed, independent of how the
    // calendar conversion counts years before our era.
    t.ut_year = t.local_year = -45;
    draw(t);
    // The minus sign takes column 31, one to the left of where 1990 began, so the four digits keep
    // their columns. Row 13 does the same at column 38.
    EXPECT_EQ(screen.row_text(4, 31, 5), "-0045");
    EXPECT_EQ(screen.cell(4, 31).foreground, colour::light_red);
    EXPECT_EQ(screen.row_text(13, 38, 5), "-0045");
    EXPECT_EQ(screen.cell(13, 38).foreground, colour::light_red);
    // Red marks the year alone; the day-of-year in the same row keeps its normal colour.
    EXPECT_EQ(screen.cell(13, 32).foreground, colour::light_green);
}

}  // namespace
}  // namespace korvalis
