// The lunar data page of display 8: after the six solar pages, for the
// instant the clocks hold, the observer's site and the zone.
#include <gtest/gtest.h>

#include <string>

#include "astro/lunar_data_page.h"
#include "console/colours.h"
#include "console/keys.h"
#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;

class LunarPage : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        h.state.local_site = {"Greenwich", 0.0, 51.4769, 0.0f};
        h.state.zone_offset_seconds = 0;
        h.state.format_option = format_sexagesimal;
        h.state.display_mode = solar_data;
        // 2025 January 10, 18h UT.
        set_instant(2460686.25);
    }
    void set_instant(double jd) {
        apply_entered_julian_date(h.app, jd);
        h.app.update_instant();
    }
    void show() {
        h.state.solar_page = lunar_data_page;
        draw_solar_page_frame(h.app);
        draw_solar_page_values(h.app);
    }
    std::string at(int row, int column, int length) const { return h.screen.row_text(row, column, length); }

    AppHarness h;
};

// Minutes of the day of an "HH:MM.m" text.
double minutes_of(const std::string& text) {
    return std::stod(text.substr(0, 2)) * 60 + std::stod(text.substr(3));
}

TEST_F(LunarPage, ShowsThePhaseAndTheDatesEventsAtGreenwich) {
    show();
    EXPECT_EQ(at(3, 2, 13), "[ LUNAR DATA ");
    // PyEphem 4.1.4 for the same instant: 87.86 % lit, elongation 138.95 deg.
    EXPECT_EQ(at(11, 3, 22), "Phase: Waxing Gibbous ");
    EXPECT_EQ(h.screen.cell(11, 10).foreground, colour::yellow);
    EXPECT_NEAR(std::stod(at(10, 15, 5)), 87.86, 0.15);
    EXPECT_EQ(at(10, 20, 1), "%");
    EXPECT_NEAR(std::stod(at(9, 15, 5)), 138.95, 0.15);
    EXPECT_EQ(at(9, 20, 1), "°");
    // The same reference: rising 12:25:01, transit 21:15:53, setting
    // 04:59:01 UT.
    EXPECT_EQ(at(12, 3, 10), "Moonrise: ");
    EXPECT_NEAR(minutes_of(at(12, 13, 7)), 12 * 60 + 25.02, 0.2);
    EXPECT_EQ(at(13, 3, 10), "Transit:  ");
    EXPECT_NEAR(minutes_of(at(13, 13, 7)), 21 * 60 + 15.88, 0.2);
    EXPECT_EQ(at(14, 3, 10), "Moonset:  ");
    EXPECT_NEAR(minutes_of(at(14, 13, 7)), 4 * 60 + 59.02, 0.2);
    // And its next principal phases: 13 Jan 22:26:51, 21 Jan 20:30:45,
    // 29 Jan 12:35:55, 5 Feb 08:02:07 UT.
    EXPECT_EQ(at(12, 31, 19), "Full   13 JAN 22:27");
    EXPECT_EQ(at(13, 31, 19), "Last Q 21 JAN 20:31");
    EXPECT_EQ(at(14, 31, 19), "New    29 JAN 12:36");
    EXPECT_EQ(at(15, 31, 19), "1st Q  05 FEB 08:02");
}

TEST_F(LunarPage, GivesTimesInTheSiteZoneAndDatesThemLocally) {
    // Sydney in daylight time: the next full moon is on the 14th there.
    h.state.local_site = {"Sydney", 151.2093, -33.8688, 0.0f};
    h.state.zone_offset_seconds = 11 * 3600;
    set_instant(2460686.25);
    show();
    EXPECT_EQ(at(12, 31, 19), "Full   14 JAN 09:27");
}

TEST_F(LunarPage, TimesEachPhaseInTheOffsetInForceAtIt) {
    // A zone that goes an hour ahead of UT on 2025 January 24, 12h UT: the
    // phases of the reference above after that day come an hour later.
    show();
    LunarPageContext context{format_sexagesimal, CalendarRule::gregorian_from_1582, 0.0,
                             [](double jd) { return jd < 2460700.0 ? 0.0 : 3600.0; }};
    draw_lunar_data_values(h.screen, h.state.moon, context);
    EXPECT_EQ(at(12, 31, 19), "Full   13 JAN 22:27");
    EXPECT_EQ(at(13, 31, 19), "Last Q 21 JAN 20:31");
    EXPECT_EQ(at(14, 31, 19), "New    29 JAN 13:36");
    EXPECT_EQ(at(15, 31, 19), "1st Q  05 FEB 09:02");
}

TEST_F(LunarPage, SaysPlainlyWhenTheMoonNeitherRisesNorSets) {
    // Tromso, 2025 January 11, local midnight is 23h UT on the 10th: the
    // Moon stays above the horizon all day (PyEphem 4.1.4).
    h.state.local_site = {"Tromso", 18.9553, 69.6492, 0.0f};
    h.state.zone_offset_seconds = 3600;
    set_instant(2460687.0);
    show();
    EXPECT_EQ(at(12, 3, 24), "Moonrise: none this date");
    EXPECT_EQ(at(14, 3, 24), "Moonset:  none this date");
    EXPECT_EQ(at(15, 3, 25), "Above the horizon all day");
    // A normal date later clears the note.
    set_instant(2460691.0);
    show();
    EXPECT_EQ(at(15, 3, 25), std::string(25, ' '));
}

// The place of the instant and the times of the date are the theory's:
// F7 on the options screen makes the page show the other theory's.
TEST_F(LunarPage, FollowsTheTheoryChosenOnTheOptionsScreen) {
    ASSERT_EQ(h.state.theory, Theory::precise);
    show();
    const std::string precise_declination = at(6, 18, 11);
    // PyEphem 4.1.4's geocentric apparent place of the instant: declination
    // 26 36'51.9". The precise theory's is a third of an arcsecond from it.
    const std::size_t minutes_end = precise_declination.find('\'');
    ASSERT_NE(minutes_end, std::string::npos);
    EXPECT_EQ(precise_declination.substr(0, minutes_end), "26°36");
    EXPECT_NEAR(std::stod(precise_declination.substr(minutes_end + 1)), 51.9, 1.0);
    ASSERT_TRUE(h.state.moon.rise_set_key);
    EXPECT_EQ(h.state.moon.rise_set_key->theory, Theory::precise);
    const double precise_rise = h.state.moon.rise_set.rise.jd;

    h.terminal.push(Key::extended(scan::f(7)));
    h.terminal.push(Key::character(key_return));
    h.terminal.end_script();
    h.app.dispatch_key(Key::extended(scan::alt_f(10)));
    ASSERT_EQ(h.state.theory, Theory::classic);
    show();
    // The classic nutation and sidereal time move the place by hundredths
    // of an arcsecond, the times by hundredths of a second.
    EXPECT_NE(at(6, 18, 11), precise_declination);
    EXPECT_EQ(h.state.moon.rise_set_key->theory, Theory::classic);
    EXPECT_NE(h.state.moon.rise_set.rise.jd, precise_rise);
    EXPECT_NEAR(h.state.moon.rise_set.rise.jd, precise_rise, 1.0 / 86400.0);
}

TEST(LunarPageLoop, ComesBeforeTheFirstPageAndAfterTheRiseSetPage) {
    AppHarness h;
    std::string title_at_second[12];
    // The title stays for three seconds first; Page Down from the first page
    // goes round to the lunar page, 8 again leads on to the first.
    h.char_at(5.0, '8');
    h.scan_at(7.0, scan::page_down);
    h.scan_at(8.0, scan::page_down);
    h.char_at(9.0, '8');
    h.char_at(10.0, '8');
    h.on_idle = [&] {
        const int second = static_cast<int>(h.elapsed());
        if (second >= 6 && second < 12 && h.state.display_mode == solar_data)
            title_at_second[second] = h.terminal.last_frame().row_text(3, 2, 13);
    };
    h.arm(11.5);
    EXPECT_EQ(h.app.run({}), 0);
    EXPECT_EQ(title_at_second[6], "[ PRECISION T");
    EXPECT_EQ(title_at_second[7], "[ LUNAR DATA ");
    EXPECT_EQ(title_at_second[8], "[ SOLAR RISE/");
    EXPECT_EQ(title_at_second[9], "[ LUNAR DATA ");
    EXPECT_EQ(title_at_second[10], "[ PRECISION T");
}

}  // namespace
}  // namespace korvalis
