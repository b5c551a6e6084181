// The site's tz database zone in the running program: the first run starts at
// the city of the host's zone, a change of site keeps UTC and moves the local
// time, and the zone's abbreviation names the local time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/options_rules.h"
#include "core/screen_calls.h"
#include "support/app_harness.h"
#include "timekeeping/calendar_page.h"

namespace korvalis {
namespace {

using testing::AppHarness;
namespace fs = std::filesystem;

// Lines of zone1970.tab for the zones the cases use.
constexpr const char* zone_table =
    "# comment\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "JP\t+353916+1394441\tAsia/Tokyo\n"
    "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "IN\t+2232+08822\tAsia/Kolkata\n";

// The program started up on fake zones that know the zones above.
struct ZonedProgram {
    // The fake zones must be filled before start_up, which picks the first site from the host's
    // zone. The result is stored for the tests to assert, since GoogleTest's fatal assertions
    // cannot be used in a constructor.
    explicit ZonedProgram(const std::string& host = {}) {
        h.fake.zones.table = zone_table;
        // Each state is one fixed offset in seconds east of UTC with its abbreviation; Kolkata's 5
        // * 3600 + 1800 is 19800.
        h.fake.zones.states = {
            {"America/New_York", {-5 * 3600, false, "EST"}},
            {"Asia/Tokyo", {9 * 3600, false, "JST"}},
            {"Europe/Berlin", {1 * 3600, false, "CET"}},
            {"Asia/Kolkata", {5 * 3600 + 1800, false, "IST"}},
        };
        h.fake.zones.host = host;
        h.arm(1e9);
        started = h.app.start_up({});
        // The name depends on the process alone, so two of these objects must not live at once in
        // one process: the first destroyed would remove the other's city file.
        directory = fs::temp_directory_path() / ("korvalis-zones-" + std::to_string(::getpid()));
        fs::create_directories(directory);
        h.state.city_file = (directory / "KORVALIS.CTY").string();
        // The temporary stream closes at the end of this statement, so the record is on disk
        // before a key can start a search. Binary mode keeps the CR LF as written.
        std::ofstream(h.state.city_file, std::ios::binary) << "\"Tokyo, JP\",139.744722,35.654444,44\r\n";
    }
    ~ZonedProgram() { fs::remove_all(directory); }
    // The keys are queued first because the screen opened by the scan code reads them inside the
    // dispatch call.
    Continuation press(int scan_code, const std::string& keys = {}) {
        h.terminal.push_text(keys);
        h.terminal.end_script();
        return h.app.dispatch_key(Key::extended(scan_code));
    }

    AppHarness h;  // 1991 December 20, 17:00 UTC
    bool started = false;
    fs::path directory;
};

TEST(ZoneRules, WithoutAUsableHostZoneTheFirstRunIsAtTheNavalObservatory) {
    // The cases are no host zone at all and two names that are neither in the zone table nor among
    // the fake states. All fall back to New York's zone.
    for (const char* host : {"", "Etc/UTC", "Antarctica/Nowhere"}) {
        ZonedProgram run(host);
        ASSERT_TRUE(run.started);
        EXPECT_EQ(run.h.state.local_site, default_local_site()) << host;
        EXPECT_EQ(run.h.state.site_zone, "America/New_York") << host;
        EXPECT_EQ(run.h.state.daylight_mode, daylight_by_zone) << host;
        EXPECT_EQ(run.h.state.zone_offset_seconds, -5 * 3600) << host;
    }
}

TEST(ZoneRules, TheFirstRunStartsAtTheCityOfTheHostsZone) {
    ZonedProgram run("Europe/Berlin");
    ASSERT_TRUE(run.started);
    const ProgramState& s = run.h.state;
    // The name joins the last part of the zone's name to the first country code of its row, DE out
    // of DE,DK,NO,SE,SJ. The row's +5230+01322 gives latitude 52 + 30/60 = 52.5 and longitude 13 +
    // 22/60.
    EXPECT_EQ(s.local_site.name, " Berlin, DE ");
    EXPECT_DOUBLE_EQ(s.local_site.longitude, 13 + 22.0 / 60);
    EXPECT_DOUBLE_EQ(s.local_site.latitude, 52.5);
    EXPECT_EQ(s.site_zone, "Europe/Berlin");
    EXPECT_EQ(s.daylight_mode, daylight_by_zone);
    EXPECT_EQ(s.zone_offset_seconds, 3600);
    // After the title's three seconds.
    EXPECT_EQ(s.instant.ut_time_text, "17:00:03");
    EXPECT_EQ(s.instant.local_time_text, "18:00:03");
}

TEST(ZoneRules, ASiteChangeAtAFrozenInstantKeepsUtcAndSiderealTime) {
    ZonedProgram run;
    ASSERT_TRUE(run.started);
    AppHarness& h = run.h;
    auto press = [&run](int code, const std::string& keys = {}) { return run.press(code, keys); };
    // With the clocks stopped the instant cannot advance between the two readings, so the texts
    // can be compared exactly.
    press(scan::f4);  // clocks OFF
    ASSERT_EQ(h.state.clock_state, clocks_off);
    // This has to be a copy: the site change rewrites the state's instant, and a reference would
    // compare it with itself.
    const CurrentInstant before = h.state.instant;
    EXPECT_EQ(before.local_time_text, "12:00:03");
    // The entry is in capitals while the site found is spelt Tokyo, so the search does not depend
    // on case.
    press(scan::f6, "TOKYO\r\r");
    EXPECT_EQ(h.state.local_site.name, " Tokyo, JP ");
    EXPECT_EQ(h.state.site_zone, "Asia/Tokyo");
    EXPECT_EQ(h.state.zone_offset_seconds, 9 * 3600);
    const CurrentInstant& after = h.state.instant;
    EXPECT_EQ(after.ut_time_text, before.ut_time_text);
    EXPECT_EQ(after.ut_date_text, before.ut_date_text);
    // Greenwich sidereal time is the one to compare, as it depends on the instant alone; local
    // sidereal time moves with the longitude.
    EXPECT_EQ(after.gmst_text, before.gmst_text);
    EXPECT_DOUBLE_EQ(after.jd, before.jd);
    // 14 hours later on the wall: 02:00 of the next day in Tokyo.
    EXPECT_EQ(after.local_time_text, "02:00:03");
    EXPECT_EQ(after.local_date_text, "21-12-1991");
}

TEST(ZoneRules, PrecisionTimePageTwoNamesTheZoneOfANewSite) {
    ZonedProgram run;
    ASSERT_TRUE(run.started);
    // The legend is drawn only here, before the site change. The second label check thus shows
    // that the new abbreviation reaches page 2 without another call to draw the legend.
    draw_clock_legend(run.h.app, local_time);
    draw_precision_time_labels(run.h.app, 2);
    EXPECT_EQ(run.h.screen.row_text(5, 4, 28), "EST Local Standard Time:    ");
    run.press(scan::f6, "TOKYO\r\r");
    draw_precision_time_labels(run.h.app, 2);
    EXPECT_EQ(run.h.screen.row_text(5, 4, 28), "JST Local Standard Time:    ");
}

TEST(ZoneRules, ClocksOnAfterTheCalendarFlagWasRestoredRedrawTheDateLabels) {
    ZonedProgram run;
    ASSERT_TRUE(run.started);
    run.h.state.display_mode = date_info;
    run.h.state.clock_state = clocks_off;
    // The flag is put at 0 by hand, so turning the clocks on has to bring it back to 1. That
    // change is what calls for a redraw of the area.
    run.h.state.calendar_flag = 0;
    EXPECT_EQ(run.press(scan::f4, "\r"), Continuation::area) << "display 7 names the calendar rule in its labels";
    EXPECT_EQ(run.h.state.calendar_flag, 1);
    // Only the clocks are switched off again; the flag stays at 1, so this time F4 has no label to
    // change.
    run.h.state.clock_state = clocks_off;
    EXPECT_EQ(run.press(scan::f4, "\r"), Continuation::pass) << "nothing changed: the pass is enough";
}

// The fake zones keep one offset all year: under their rules no day of the
// calendar is a change day, whatever the United States rule says.
TEST(ZoneRules, TheCalendarsChangeDaysAreTheZonesOwn) {
    ZonedProgram run("Asia/Tokyo");
    ASSERT_TRUE(run.started);
    ProgramState& s = run.h.state;
    ASSERT_EQ(s.daylight_mode, daylight_by_zone);
    // March 2026 begins on a Sunday, so the second Sunday, when the United States rule starts
    // daylight time, is the 8th.
    s.calendar_month = 3;
    s.calendar_year = 2026;
    s.calendar_view = calendar_list_view;
    const auto listed_change = [&run] {
        // Clearing first keeps a line left from an earlier drawing from being found again.
        run.h.screen.clear();
        draw_calendar_display(run.h.app);
        for (int row = 1; row <= 25; ++row)
            if (run.h.screen.row_text(row, 1, 80).find("Daylight Savings") != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(listed_change()) << "Tokyo keeps standard time";
    // Only the mode changes between the two drawings, so the difference comes from the rule. A
    // positive result also shows that the search can find the text, without which the check on
    // Tokyo would prove little.
    s.daylight_mode = daylight_by_us_rule_on_utc;
    EXPECT_TRUE(listed_change()) << "the United States rule begins daylight time on March 8";
}

TEST(ZoneRules, TheLocalTimeDisplayNamesTheZoneByItsRules) {
    struct Case { const char* host; const char* legend; const char* abbreviation; };
    const Case cases[] = {
        {"America/New_York", " EST = EASTERN STANDARD TIME  Zone R ", "EST"},  // the legend's own name
        {"Asia/Kolkata", " IST = Asia/Kolkata TIME  Zone - ", "IST"},
        {"Asia/Tokyo", " JST = Asia/Tokyo TIME  Zone I ", "JST"},
    };
    for (const Case& c : cases) {
        ZonedProgram run(c.host);
        ASSERT_TRUE(run.started);
        draw_clock_legend(run.h.app, local_time);
        EXPECT_NE(run.h.screen.row_text(3, 1, 50).find(c.legend), std::string::npos)
            << c.host << ": " << run.h.screen.row_text(3, 1, 50);
        EXPECT_EQ(run.h.state.local_zone_abbreviation, c.abbreviation) << c.host;
    }
}

TEST(ZoneRules, F1OffersTheZonesRulesAfterTheUnitedStatesRule) {
    // The last argument says whether the zone's rules can be offered. With true the step from the
    // United States rule goes to them; with false it passes over them to the setting by hand.
    EXPECT_EQ(next_daylight_setting({daylight_by_us_rule, 0}, 0, true).mode, daylight_by_zone);
    EXPECT_EQ(next_daylight_setting({daylight_by_us_rule, 0}, 0, false).mode, daylight_by_hand);
    EXPECT_EQ(next_daylight_setting({daylight_by_zone, 0}, 1, true).mode, daylight_by_hand);
    EXPECT_EQ(daylight_setting_text(daylight_by_zone, 1), "[TZ ON]");
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// A reckoned position takes the zone of a town within reach, and none at sea.
TEST(ZoneRules, AReckonedPositionNearATownTakesItsZone) {
    ZonedProgram run;
    run.h.state.places.reset();
    run.h.fake.zones.places = {{"Kolkata", "West Bengal", "IN", "Asia/Kolkata", 88.36, 22.57, 14850066}};
    EXPECT_EQ(zone_offset_near_town(run.h.app, 88.36 + 2.0, 22.57, 2461406.5), 5 * 3600 + 1800);  // 205 km east
    EXPECT_EQ(zone_offset_near_town(run.h.app, 88.36 + 4.0, 22.57, 2461406.5), std::nullopt);      // 411 km east
    EXPECT_EQ(zone_offset_near_town(run.h.app, 88.36, 19.0, 2461406.5), std::nullopt);             // in the Bay of Bengal
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// Far from any town the site keeps the longitude's whole hours, and the
// legend says it is a nautical zone without daylight time.
TEST(ZoneRules, AtSeaTheLegendNamesTheNauticalZone) {
    ZonedProgram run;
    run.h.fake.zones.states["Etc/GMT+2"] = {-2 * 3600, false, "-02"};
    run.h.state.local_site = Site{" MID ATLANTIC ", -35.0, 35.0, 0.0f};
    give_site_its_zone(run.h.app);
    EXPECT_EQ(run.h.state.site_zone, "Etc/GMT+2");
    derive_zone_and_instant(run.h.app);
    EXPECT_EQ(run.h.state.zone_offset_seconds, -2 * 3600);
    EXPECT_EQ(name_local_zone(run.h.app).legend, " -02 = NAUTICAL ZONE O, NO DAYLIGHT TIME ");
}

}  // namespace
}  // namespace korvalis
