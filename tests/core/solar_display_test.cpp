// Display 8 wired to the program: the six pages show the solar record of the
// instant the clocks hold, for the observer, the zone and the table epoch.
#include <gtest/gtest.h>

#include <string>

#include "astro/epoch_label.h"
#include "console/colours.h"
#include "console/keys.h"
#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;

constexpr double besselian_1950_jd = 2433282.4235;

class SolarDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // Clocks stopped at 2000 January 1, 12h UT, at Greenwich.
        h.state.local_site = {"Greenwich", 0.0, 51.4769, 0.0f};
        h.state.zone_offset_seconds = 0;
        set_instant(2451545.0);
        h.state.format_option = format_sexagesimal;
        h.state.display_mode = solar_data;
    }
    // The clocks stopped at a UT Julian Date, as a typed Julian Date stops them.
    void set_instant(double jd) {
        apply_entered_julian_date(h.app, jd);
        h.app.update_instant();
    }
    void show(int page) {
        h.state.solar_page = page;
        draw_solar_page_frame(h.app);
        draw_solar_page_values(h.app);
    }
    std::string at(int row, int column, int length) const { return h.screen.row_text(row, column, length); }
    // Cells of a UTF-8 text: one per character.
    static int cells(const std::string& utf8) {
        int n = 0;
        for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
        return n;
    }
    void expect_value(int row, int column, const std::string& text) {
        EXPECT_EQ(at(row, column, cells(text)), text) << "row " << row;
        EXPECT_EQ(h.screen.cell(row, column).foreground, colour::yellow) << "row " << row;
        EXPECT_EQ(h.screen.cell(row, column).background, colour::blue) << "row " << row;
    }

    AppHarness h;
};

TEST_F(SolarDisplay, GreenwichTimePageShowsTheScalesOfTheInstant) {
    show(0);
    EXPECT_EQ(at(3, 2, 28), "[ PRECISION TIME DISPLAY #1 ");
    EXPECT_EQ(at(5, 4, 31), "UTC Coordinated Universal Time:");
    EXPECT_EQ(h.screen.cell(5, 4).foreground, colour::bright_white);
    // The clock reads 2000 January 1, 12h UTC. TAI - UTC is 32 s then, TT -
    // TAI 32.184 s and Delta T 63.83 s, so UT1 is 0.3537 s ahead of UTC.
    expect_value(5, 36, "12:00:00.0");
    expect_value(7, 36, "12:00:32.0");
    expect_value(6, 36, "12:00:00.3537");   // UT1
    expect_value(9, 36, "12:00:00.3537");   // Greenwich mean solar time
    // GMST at J2000.0, 12h UT1: 18h 41m 50.54841s (IAU 1982 expression), and
    // 0.3537 s of UT1 later 0.3547 s of sidereal time more (the page cuts
    // the last digit, it does not round it).
    expect_value(11, 36, "18:41:50.9030");
    // GSD = JD (UT1) x 1.00273790934 + 0.671104312, from column 35.
    expect_value(14, 35, "2458257.779061");
}

TEST_F(SolarDisplay, LocalTimePageShowsTheSignedEquationOfTime) {
    h.state.theory = Theory::classic;  // the worked value is the classic formula's
    show(1);
    EXPECT_EQ(at(3, 2, 28), "[ PRECISION TIME DISPLAY #2 ");
    expect_value(5, 36, "12:00:00.0000");
    // E = -194.7 s at J2000.0 (worked example of the solar data).
    expect_value(11, 35, "-");
    expect_value(11, 36, " 0:03:14.69");
    EXPECT_EQ(at(12, 31, 4), "    ");  // Delta T of a minute has no whole days
    expect_value(12, 36, " 0:01:03.8");
    expect_value(13, 36, " 0:00:32.0000");  // TAI - UTC
}

// With the precise theory the equation of time is the true Sun's, every term
// in: -197.14 s at J2000.0 (ERFA's eraGst06a less PyEphem's apparent right
// ascension of the Sun), where the classic formula gives -194.69 s; GAST is
// eraGst06a's 67309.6974 s (18:41:49.6974); the lower edge names the theory.
TEST_F(SolarDisplay, ThePrecisionTimePagesOfThePreciseTheory) {
    ASSERT_EQ(h.state.theory, Theory::precise);
    show(0);
    // GAST at UTC 2000-01-01 12:00 (UT1 0.3537 s later, TT = UTC + 64.184 s):
    // ERFA's gst06a gives 18:41:50.052.
    expect_value(12, 36, "18:41:50.05");
    show(1);
    expect_value(11, 35, "-");
    expect_value(11, 36, " 0:03:17.1");
    EXPECT_EQ(at(16, 38, 9), " PRECISE ");
    h.state.theory = Theory::classic;
    show(1);
    EXPECT_EQ(at(16, 38, 9), " CLASSIC ");
}

// The precision data pages follow the theory in force, and say which: at
// J2000.0 the mean obliquity is the IAU 2006 value 84381.406" with PRECISE
// and the IAU 1980 value 84381.448" with CLASSIC (64 s of TT later moves it
// by a millionth of an arcsecond).
TEST_F(SolarDisplay, ThePrecisionDataPagesOfTheTheoryInForce) {
    ASSERT_EQ(h.state.theory, Theory::precise);
    for (const int page : {2, 3, 4}) {
        show(page);
        EXPECT_EQ(at(16, 38, 9), " PRECISE ") << "page " << page;
    }
    show(2);
    expect_value(4, 35, "  23°26'21.41\"");
    h.state.theory = Theory::classic;
    show(2);
    EXPECT_EQ(at(16, 38, 9), " CLASSIC ");
    expect_value(4, 35, "  23°26'21.45\"");
}

// Around 1900 the Earth ran ahead of dynamical time: Delta T is a few seconds
// below zero, which is shown with its sign and not as a time of the day
// before. Stepping the date (which redraws no frame) clears the sign and the
// whole days of an earlier value.
TEST_F(SolarDisplay, NegativeDeltaTShowsItsSign) {
    set_instant(2415020.5);  // 1900 January 1, 0h UT
    ASSERT_LT(h.state.instant.delta_t, 0.0);
    ASSERT_GT(h.state.instant.delta_t, -10.0);
    show(1);
    expect_value(12, 35, "-");
    expect_value(12, 36, " 0:00:0");
    EXPECT_NE(at(12, 36, 3), "23:");

    set_instant(300000.5);  // about 3900 BC: Delta T above a day
    ASSERT_GE(h.state.instant.delta_t, 86400.0);
    draw_solar_page_values(h.app);
    EXPECT_EQ(at(12, 35, 1), " ");
    EXPECT_NE(at(12, 31, 4), "    ");

    set_instant(2451545.0);
    draw_solar_page_values(h.app);
    EXPECT_EQ(at(12, 31, 5), "     ");
    expect_value(12, 36, " 0:01:03.8");
}

TEST_F(SolarDisplay, TheTimeFormFollowsTheFormatOption) {
    // UTC 12:00:00 in each form (row 5; UT1 is 0.3537 s later).
    const struct { int option; const char* utc; const char* ut1; } cases[] = {
        {format_sexagesimal, "12:00:00.0000", "12:00:00.3537"},
        {format_decimal_minutes, "12:00.000000", "12:00.005894"},
        {format_decimal_units, "12.00000000", "12.00009823"},
    };
    for (const auto& c : cases) {
        h.state.format_option = c.option;
        show(0);
        expect_value(5, 36, c.utc);
        expect_value(6, 36, c.ut1);
    }
}

TEST_F(SolarDisplay, ObliquityPageIsRefreshedFromTheInstant) {
    show(2);
    EXPECT_EQ(at(3, 2, 28), "[ PRECISION DATA DISPLAY #1 ");
    // Mean obliquity 23.43929 degrees at J2000.0.
    expect_value(4, 35, "  23\u00b026'21.");
    EXPECT_EQ(at(13, 4, 28), "E  Equation of Time (h:m:s):");
    expect_value(13, 36, "-");

    // Another instant, another record: early in November the Sun is ahead.
    set_instant(2451852.0);
    show(2);
    expect_value(13, 36, "+");
}

TEST_F(SolarDisplay, EquationOfTimeLabelFollowsTheFormatOption) {
    h.state.format_option = format_decimal_units;
    show(2);
    EXPECT_EQ(at(13, 4, 26), "E  Equation of Time (hours");
}

TEST_F(SolarDisplay, SunPageShowsTheApparentRightAscension) {
    show(3);
    EXPECT_EQ(at(3, 2, 28), "[ PRECISION DATA DISPLAY #2 ");
    // The Sun's apparent right ascension 18.75186 h = 18h 45m 06.7s at J2000.0.
    expect_value(13, 37, "18:45:06.");
}

TEST_F(SolarDisplay, VectorPageNamesTheStarTableEpoch) {
    show(4);
    EXPECT_EQ(at(11, 32, 7), "J2000.0");
    const std::string x_of_date = at(8, 38, 10);
    EXPECT_EQ(at(12, 38, 10), x_of_date);  // epoch and date coincide

    h.state.targets.epoch_jd = besselian_1950_jd;
    h.state.targets.epoch_prefix = "B";
    show(4);
    EXPECT_EQ(at(11, 32, 7), "B1950.0");
    EXPECT_EQ(at(8, 38, 10), x_of_date);
    EXPECT_NE(at(12, 38, 10), x_of_date);  // turned to the table epoch

    // A table epoch before our era: the label is one character longer and
    // still ends with its colon.
    h.state.targets.epoch_jd = 1538420.0;  // J-500.0
    h.state.targets.epoch_prefix = "J";
    show(4);
    EXPECT_EQ(at(11, 4, 37), "@ Mean Equator & Equinox of J-0500.0:");
}

TEST_F(SolarDisplay, RiseSetPageUsesTheObserverTheZoneAndTheLocalDate) {
    // Worked example of the almanac: 34 N, 118.3 W, 1991 December 20, PST.
    h.state.local_site = {"LOS ANGELES", -118.3, 34.0, 0.0f};
    h.state.zone_offset_seconds = -8 * 3600;
    h.state.theory = Theory::classic;  // the worked values are the classic Sun's
    set_instant(2448611.0);  // 04:00 PST
    show(5);
    EXPECT_EQ(at(3, 2, 28), "[ SOLAR RISE/SET & TWILIGHT ");
    expect_value(7, 30, "06:53.7");
    expect_value(7, 40, "16:46.9");
    expect_value(10, 30, "05:24.1");
    expect_value(10, 40, "18:16.5");
    EXPECT_EQ(at(14, 25, 11), "LOS ANGELES");
    expect_value(15, 26, "Friday, 20 DEC 1991");

    // Daylight time: the same events an hour later on the clock.
    h.state.zone_offset_seconds = -7 * 3600;
    set_instant(2448611.0);
    show(5);
    expect_value(7, 30, "07:53.7");
    expect_value(10, 40, "19:16.5");
}

TEST_F(SolarDisplay, LocalTimePageMarksDataPastItsEnd) {
    // A leap-second list with one more leap second (38 s from 2027 July 1)
    // that expires on 2028 December 28.
    LeapSecondTable list = built_in_leap_second_table();
    list.steps.push_back({2027, 7, 38});
    list.expires_jd = julian_date_from_calendar(28, 12, 2028, CalendarRule::gregorian_from_1582);
    h.state.leap_seconds = list;

    // 2000: measured Delta T, known TAI - UTC: no marks.
    show(1);
    EXPECT_EQ(at(12, 49, 1), " ");
    EXPECT_EQ(at(13, 49, 1), " ");
    EXPECT_EQ(at(14, 4, 45), std::string(45, ' '));
    EXPECT_EQ(at(15, 4, 45), std::string(45, ' '));

    // 2027 August: Delta T extrapolated, the new leap second counted.
    set_instant(julian_date_from_calendar(1, 8, 2027, CalendarRule::gregorian_from_1582) + 0.5);
    show(1);
    expect_value(13, 36, " 0:00:38.0000");
    expect_value(12, 49, "~");
    EXPECT_EQ(at(13, 49, 1), " ");
    EXPECT_EQ(at(14, 4, 42), "~ Delta T extrapolated: measured 1620-2021");
    EXPECT_EQ(at(15, 4, 45), std::string(45, ' '));

    // 2029: past the list's expiry, Delta AT is a prediction.
    set_instant(julian_date_from_calendar(1, 3, 2029, CalendarRule::gregorian_from_1582) + 0.5);
    draw_solar_page_values(h.app);
    expect_value(13, 49, "~");
    EXPECT_EQ(at(15, 4, 43), "~ Delta AT predicted: list ended 28-12-2028");

    // Back in 2000 the marks go, without a new frame.
    set_instant(2451545.0);
    draw_solar_page_values(h.app);
    EXPECT_EQ(at(12, 49, 1), " ");
    EXPECT_EQ(at(13, 49, 1), " ");
    EXPECT_EQ(at(14, 4, 45), std::string(45, ' '));
    EXPECT_EQ(at(15, 4, 45), std::string(45, ' '));
}

TEST(SolarDisplayLoop, EightAndThePageKeysWalkThePages) {
    AppHarness h;
    std::string title_on_page[3];
    // The title stays for three seconds first.
    h.char_at(5.0, '8');
    h.scan_at(7.0, scan::page_up);
    h.scan_at(9.0, scan::page_up);
    h.on_idle = [&] {
        if (h.elapsed() > 5.5 && h.elapsed() < 11.0 && h.state.display_mode == solar_data)
            title_on_page[h.state.solar_page] = h.terminal.last_frame().row_text(3, 2, 28);
    };
    h.arm(11.0);
    EXPECT_EQ(h.app.run({}), 0);
    EXPECT_EQ(title_on_page[0], "[ PRECISION TIME DISPLAY #1 ");
    EXPECT_EQ(title_on_page[1], "[ PRECISION TIME DISPLAY #2 ");
    EXPECT_EQ(title_on_page[2], "[ PRECISION DATA DISPLAY #1 ");
}

}  // namespace
}  // namespace korvalis
