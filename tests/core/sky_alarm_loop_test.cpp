// Sky alarms in the running program: set at SHIFT-F3 by code, shown with
// their event in the alarm field and the countdown, rung on the program's
// instant, re-armed daily, refused when the event does not come, and kept
// in the settings file.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <gtest/gtest.h>

#include "astro/rise_set.h"
#include "console/keys.h"
#include "core/screen_calls.h"
#include "core/settings_file.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;

constexpr double hour = 3600.0;

class SkyAlarm : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // The zone the first pass would derive, so the instant is right now.
        h.state.zone_offset_seconds = derive_zone_offset(h.app);
        h.app.update_instant();
        t = h.elapsed() + 0.5;
    }
    void keys(double after, const std::string& text) {
        t += after;
        for (char c : text) h.char_at(t, static_cast<unsigned char>(c));
    }
    void alarm_dialog(const std::string& text, const std::string& daily) {
        t += 0.2;
        h.scan_at(t, scan::shift_f(3));
        keys(0.2, text);
        keys(0.0, "\r");
        keys(0.2, daily);
    }
    const Screen& run_for(double after) {
        keys(after, "\x1b");
        h.app.main_loop();
        return h.terminal.last_frame();
    }
    // A once-only alarm set by its code, and a few seconds of the program.
    void set_once(const std::string& code) {
        alarm_dialog(code, "n");
        keys(0.5, "a");
        run_for(1.5);
    }
    // UT Julian Date of today's sunset at the observer's site, with the
    // theory in force (a new settings file's: PRECISE).
    double sunset_jd() const {
        const ProgramState& s = h.state;
        RiseSetTable table;
        compute_rise_set(table, {s.instant.local_date_jd, s.local_site.latitude, s.local_site.longitude,
                                 s.local_site.elevation_m, static_cast<double>(s.zone_offset_seconds), s.theory});
        return s.instant.local_date_jd + (table.times[rise_set::sunset] - s.zone_offset_seconds) / 86400.0;
    }
    // Whole minutes from now to sunset: "SS-<that>" rings within a minute.
    int minutes_to_sunset() const { return static_cast<int>((sunset_jd() - h.state.instant.jd) * 1440.0); }

    AppHarness h;  // 1991 December 20, 12:00 local time, at the Naval Observatory (UTC-5)
    double t = 0.0;
};

TEST_F(SkyAlarm, SunsetLessHalfAnHourIsShownWithItsEventAndLocalTime) {
    alarm_dialog("ss-30", "n");
    keys(0.5, "a");
    const Screen& s = run_for(1.5);
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    EXPECT_TRUE(h.state.alarm_set);
    EXPECT_FALSE(h.state.sky_alarm->spec.daily);
    const double ring = sunset_jd() - 30.0 / 1440.0;
    EXPECT_NEAR(h.state.sky_alarm->ring_jd, ring, 1.0 / 86400.0);
    // The local time of the ring, in the field named after the event.
    const double local = std::fmod((ring - h.state.instant.local_date_jd) * 86400.0 + h.state.zone_offset_seconds, 86400.0);
    EXPECT_NEAR(h.state.alarm_seconds, std::floor(local), 1.0);
    EXPECT_EQ(s.row_text(23, 54, 16), "┌[ Sunset -30m ]");
    EXPECT_EQ(s.row_text(24, 57, 8), h.state.alarm_text);
    EXPECT_EQ(h.state.alarm_text.substr(0, 3), "16:");
    // The countdown display says what it counts to.
    EXPECT_EQ(h.state.display_mode, alarm_countdown);
    EXPECT_EQ(s.row_text(15, 3, 32), "Sunset -30m: " + h.state.alarm_text + " 20-12-1991");
    EXPECT_EQ(s.row_text(24, 70, 2), "04");
}

TEST_F(SkyAlarm, ItRingsAtTheEventOfTheTheoryInForce) {
    ASSERT_EQ(h.state.theory, Theory::precise);
    set_once("ss");
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    EXPECT_NEAR(h.state.sky_alarm->ring_jd, sunset_jd(), 0.01 / 86400.0);
    // Set again under the classic theory, it rings at the classic sunset,
    // half a minute away here.
    h.state.theory = Theory::classic;
    const double precise_ring = h.state.sky_alarm->ring_jd;
    set_once("ss");
    EXPECT_NEAR(h.state.sky_alarm->ring_jd, sunset_jd(), 0.01 / 86400.0);
    EXPECT_GT(std::fabs(h.state.sky_alarm->ring_jd - precise_ring), 5.0 / 86400.0);
}

// An armed alarm follows the options and the site changed under it: its
// ring is found again for the theory and the place in force.
TEST_F(SkyAlarm, ItIsFoundAgainWhenTheTheoryOrTheSiteChanges) {
    ASSERT_EQ(h.state.theory, Theory::precise);
    set_once("ss");
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    const double precise_ring = h.state.sky_alarm->ring_jd;
    h.state.theory = Theory::classic;
    run_for(1.5);
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    EXPECT_NEAR(h.state.sky_alarm->ring_jd, sunset_jd(), 0.01 / 86400.0);
    EXPECT_GT(std::fabs(h.state.sky_alarm->ring_jd - precise_ring), 5.0 / 86400.0);
    // Half a degree further west: sunset two minutes later.
    h.state.local_site.longitude -= 0.5;
    const Screen& s = run_for(1.5);
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    EXPECT_NEAR(h.state.sky_alarm->ring_jd, sunset_jd(), 0.01 / 86400.0);
    EXPECT_GT(h.state.sky_alarm->ring_jd - precise_ring, 80.0 / 86400.0);
    EXPECT_EQ(s.row_text(24, 57, 8), h.state.alarm_text);
}

TEST_F(SkyAlarm, ItRingsOnTheProgramsInstantAndADailyOneComesBackTomorrow) {
    alarm_dialog("SS-" + std::to_string(minutes_to_sunset()), "y");
    const double first_ring = sunset_jd() - minutes_to_sunset() / 1440.0;
    const Screen& s = run_for(75.0);
    ASSERT_EQ(h.fake.sound.played.size(), 1u);
    EXPECT_TRUE(h.state.interval_timer.running());
    // Set again for the next day's sunset, the same minutes before it.
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    EXPECT_TRUE(h.state.alarm_set);
    EXPECT_NEAR(h.state.sky_alarm->ring_jd - first_ring, 1.0, 2.0 / 1440.0);
    EXPECT_EQ(s.row_text(23, 54, 5), "┌[ Su");
}

TEST_F(SkyAlarm, AOnceOnlyAlarmIsGoneAfterItRings) {
    alarm_dialog("SS-" + std::to_string(minutes_to_sunset()), "\r");
    const Screen& s = run_for(75.0);
    ASSERT_EQ(h.fake.sound.played.size(), 1u);
    EXPECT_FALSE(h.state.alarm_set);
    EXPECT_FALSE(h.state.sky_alarm.has_value());
    EXPECT_EQ(s.row_text(23, 54, 27), std::string(27, ' '));
}

TEST_F(SkyAlarm, SimulationRingsOnTheSimulatedInstant) {
    // Clocks off at sunset's day, then simulated from a minute before the ring.
    alarm_dialog("SS", "n");
    run_for(1.0);
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    const double ring = h.state.sky_alarm->ring_jd;
    set_instant_to_julian_date(h.state.instant, ring - 20.0 / 86400.0, h.state.zone_offset_seconds,
                               CalendarRule::gregorian_from_1582);
    h.state.clock_state = clocks_off;
    t = h.elapsed() + 0.5;
    h.scan_at(t, scan::alt_f(4));
    const Screen& s = run_for(30.0);
    EXPECT_EQ(h.state.clock_state, simulation);
    EXPECT_EQ(h.fake.sound.played.size(), 1u);
    EXPECT_FALSE(h.state.alarm_set);
    EXPECT_EQ(s.row_text(23, 54, 27), std::string(27, ' '));
}

TEST_F(SkyAlarm, AMoonPhaseDaysAheadCountsDownInDays) {
    // The first quarter after 1991 December 20 is on 1992 January 13.
    alarm_dialog("FQ-60", "n");
    const Screen& s = run_for(1.5);
    ASSERT_TRUE(h.state.sky_alarm.has_value());
    EXPECT_EQ(s.row_text(23, 54, 23), "┌[ First quarter -60m ]");
    const double days = (h.state.sky_alarm->ring_jd - h.state.instant.jd);
    EXPECT_GT(days, 20.0);
    EXPECT_EQ(s.row_text(24, 70, 9), std::to_string(static_cast<int>(days)) + "d " +
                                         h.state.alarm_countdown_text.substr(4, 5));
    EXPECT_EQ(h.state.alarm_countdown_text.substr(2, 2), "d ");
}

TEST_F(SkyAlarm, EventsThatDoNotComeAndUnknownCodesAreRefused) {
    Screen refused, unknown, bad_offset;
    const auto grab = [&](Screen& into, double at) {
        auto previous = h.on_idle;
        h.on_idle = [&, previous, at] {
            if (previous) previous();
            if (h.elapsed() > at && h.elapsed() < at + 0.1) into = h.terminal.last_frame();
        };
    };
    // Polaris, the target at start, never sets at 39 N.
    alarm_dialog("TS", "n");
    grab(refused, t + 0.5);
    keys(1.0, "\r");
    alarm_dialog("ZZ", "");
    grab(unknown, t + 0.5);
    keys(1.0, "\r");
    alarm_dialog("SR 30", "");
    grab(bad_offset, t + 0.5);
    keys(1.0, "\r");
    run_for(1.0);
    EXPECT_NE(refused.dump().find("Sky event does not occur"), std::string::npos) << refused.dump();
    EXPECT_NE(unknown.dump().find("Unknown sky EVENT code!"), std::string::npos) << unknown.dump();
    EXPECT_NE(bad_offset.dump().find("minutes, at most 720!"), std::string::npos) << bad_offset.dump();
    EXPECT_FALSE(h.state.alarm_set);
    EXPECT_FALSE(h.state.sky_alarm.has_value());
}

TEST_F(SkyAlarm, TheEntryScreenListsTheCodes) {
    Screen during;
    t += 0.2;
    h.scan_at(t, scan::shift_f(3));
    const double look = t + 0.3;
    h.on_idle = [&] {
        if (h.elapsed() > look && h.elapsed() < look + 0.1) during = h.terminal.last_frame();
    };
    keys(0.6, "\r");
    run_for(1.0);
    EXPECT_EQ(during.row_text(4, 3, 37), "Sky events take minutes: NTM-30 SS+15");
    EXPECT_EQ(during.row_text(13, 3, 39), "Sun: SR SS CTM CTE NTM NTE ATM ATE NOON");
    EXPECT_EQ(during.row_text(15, 3, 41), "Target: TR TT TS  Moon: MR MS NM FQ FM LQ");
}

TEST_F(SkyAlarm, ADailyAlarmSurvivesARestart) {
    alarm_dialog("NTM-30", "y");
    run_for(1.0);
    write_settings(h.app);
    std::ifstream file(h.state.settings_file);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\n\"NTM-30\",1\n"), std::string::npos) << text.str();

    AppHarness again;  // in a directory of its own: the settings file goes with it
    std::ofstream(again.state.settings_file.empty() ? "KORVALIS.INI" : again.state.settings_file) << text.str();
    again.arm(1e9);
    ASSERT_TRUE(again.app.start_up({}));
    ASSERT_TRUE(again.state.sky_alarm.has_value());
    EXPECT_EQ(again.state.sky_alarm->spec, (SkyAlarmSpec{SkyEvent::nautical_dawn, -30, true}));
    again.char_at(again.elapsed() + 1.5, '\x1b');
    again.app.main_loop();
    EXPECT_TRUE(again.state.alarm_set);
    EXPECT_NEAR(again.state.sky_alarm->ring_jd, h.state.sky_alarm->ring_jd, 1.0 / 1440.0);
    EXPECT_EQ(again.terminal.last_frame().row_text(23, 54, 23), "┌[ Nautical dawn -30m ]");
}

}  // namespace
}  // namespace korvalis
