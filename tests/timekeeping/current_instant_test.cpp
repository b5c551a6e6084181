#include "timekeeping/current_instant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "timekeeping/seconds_of_day.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

constexpr double one_second = 1.0;
constexpr double millisecond = 0.001;
constexpr double microsecond_in_days = 1e-6 / 86400;
constexpr double hours = 3600.0;
constexpr int on = 1, off = 0, simulation_state = -1;

TEST(NormalizeSeconds, ReducesAnyValueIntoOneDay) {
    struct Case { double x, expected; };
    const Case cases[] = {
        {0, 0}, {43200, 43200}, {86400, 0}, {86401, 1}, {-1, 86399},
        {-86400, 0}, {-216000, 43200}, {3 * 86400 + 5, 5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(normalize_seconds(c.x), c.expected) << c.x;
    // A hair below zero must not come out as a whole day.
    const double r = normalize_seconds(-1e-13);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 86400.0);
}

// The instant formed from a fake clock reading (UTC) in a zone.
struct Formed {
    CurrentInstant instant;
    FakeClock clock;
    InstantSettings settings;
    Formed(ClockReading utc, long zone) : clock(utc) {
        settings.clock_state = on;
        settings.zone_offset_seconds = zone;
    }
    const CurrentInstant& update() {
        update_current_instant(instant, settings, clock);
        return instant;
    }
};

TEST(UpdateCurrentInstant, TheClockKeepsUtcAndTheZoneGivesTheLocalTime) {
    struct Case { ClockReading utc; long zone; int local_day; const char* local_time; int ut_day; const char* ut_time; const char* why; };
    const Case cases[] = {
        {{1991, 3, 22, 1 * hours}, -28800, 21, "17:00:00", 22, "01:00:00", "UTC-8 in the evening is the next UT day"},
        {{1991, 3, 20, 23.5 * hours}, 3600, 21, "00:30:00", 20, "23:30:00", "UTC+1 after midnight is the UT day before"},
        {{1991, 3, 21, 20 * hours}, -28800, 21, "12:00:00", 21, "20:00:00", "no crossing at noon"},
        {{1991, 3, 22, 3 * hours}, -28800, 21, "19:00:00", 22, "03:00:00", "a clock reading of 03h UTC at UTC-8"},
        {{1991, 3, 21, 20.5 * hours}, 19800, 22, "02:00:00", 21, "20:30:00", "half-hour zone east of Greenwich"},
    };
    for (const Case& c : cases) {
        Formed f(c.utc, c.zone);
        const CurrentInstant& i = f.update();
        EXPECT_EQ(i.local_day, c.local_day) << c.why;
        EXPECT_EQ(i.local_time_text, c.local_time) << c.why;
        EXPECT_EQ(i.ut_day, c.ut_day) << c.why;
        EXPECT_EQ(i.ut_time_text, c.ut_time) << c.why;
    }
    Formed year_end({1992, 1, 1, 0}, -3600);
    EXPECT_EQ(year_end.update().local_date_text, "31-12-1991");
    EXPECT_EQ(year_end.instant.ut_year, 1992) << "the UT year moves on";
}

// The seconds carry into the next local day at exactly 86400: with the zone
// an hour east of Greenwich, 23:00:00 UTC is local midnight of the next day.
TEST(UpdateCurrentInstant, LocalMidnightEastOfGreenwichIsTheNextLocalDate) {
    struct Case { double utc_seconds; const char* local_date; const char* local_time; double local_date_jd; };
    const Case cases[] = {
        {23 * hours - 1, "20-03-2026", "23:59:59", 2461119.5},
        {23 * hours, "21-03-2026", "00:00:00", 2461120.5},
        {23 * hours + 1, "21-03-2026", "00:00:01", 2461120.5},
    };
    for (const Case& c : cases) {
        Formed f({2026, 3, 20, c.utc_seconds}, 3600);
        const CurrentInstant& i = f.update();
        EXPECT_EQ(i.local_date_text, c.local_date) << c.utc_seconds;
        EXPECT_EQ(i.local_time_text, c.local_time) << c.utc_seconds;
        EXPECT_DOUBLE_EQ(i.local_date_jd, c.local_date_jd) << c.utc_seconds;
        EXPECT_EQ(i.ut_date_text, "20-03-2026") << c.utc_seconds;
        // JD 2461119.5 is 2026 March 20, 0h UTC.
        EXPECT_NEAR(i.utc_jd, 2461119.5 + c.utc_seconds / 86400.0, microsecond_in_days) << c.utc_seconds;
    }
}

TEST(UpdateCurrentInstant, SimulationRunsOverMidnightAndOffStandsStill) {
    Formed f({1991, 4, 22, 12 * hours}, -28800);
    f.update();
    // Simulation starts from a frozen 1991 December 31, 23:59:58 local.
    f.instant.local_seconds = 86398;
    f.instant.local_date_jd = 2448621.5;  // 1991 December 31
    f.instant.simulation_offset = f.instant.local_seconds - read_system_time(f.clock, -28800);
    f.instant.last_local_seconds = f.instant.local_seconds;
    f.settings.clock_state = simulation_state;
    f.clock.advance(1);
    EXPECT_EQ(f.update().local_time_text, "23:59:59");
    EXPECT_EQ(f.instant.local_day, 31);
    f.clock.advance(1);
    EXPECT_EQ(f.update().local_time_text, "00:00:00");
    EXPECT_EQ(f.instant.local_date_text, "01-01-1992") << "the date moves on at local midnight";
    EXPECT_EQ(f.instant.local_year, 1992);
    f.clock.advance(1);
    EXPECT_EQ(f.update().local_day, 1) << "one day only";

    f.settings.clock_state = off;
    const double jd = f.instant.jd;
    f.clock.advance(5000);
    f.update();
    EXPECT_EQ(f.instant.jd, jd);
    EXPECT_EQ(f.instant.local_time_text, "00:00:01");
}

// Passes come more often than the clock's seconds: two updates within one
// second of the clock must leave the simulated date where it is.
TEST(UpdateCurrentInstant, TwoUpdatesWithinOneClockSecondInSimulationKeepTheDate) {
    Formed f({1991, 4, 22, 12 * hours + 0.25}, -28800);
    f.update();
    f.instant.local_seconds = 10 * hours;
    f.instant.local_date_jd = 2448368.5;  // 1991 April 22
    f.instant.simulation_offset = f.instant.local_seconds - read_system_time(f.clock, -28800);
    f.instant.last_local_seconds = f.instant.local_seconds;
    f.settings.clock_state = simulation_state;
    for (int pass = 0; pass < 4; ++pass) {
        f.clock.advance(0.1);
        f.update();
        EXPECT_EQ(f.instant.local_date_text, "22-04-1991") << "pass " << pass;
        EXPECT_EQ(f.instant.local_time_text, "10:00:00") << "pass " << pass;
    }
    f.clock.advance(0.5);
    EXPECT_EQ(f.update().local_time_text, "10:00:01");
    EXPECT_EQ(f.instant.local_date_text, "22-04-1991");
}

// A held instant keeps its UT when the zone changes under it; only its local
// time and date move (a site change, a dead-reckoning run into another zone).
TEST(UpdateCurrentInstant, AHeldInstantKeepsItsUtWhenTheZoneChanges) {
    for (int state : {off, simulation_state}) {
        CurrentInstant i;
        set_instant_to_julian_date(i, 2461396.0, -18000, CalendarRule::gregorian_from_1582);  // 2026-12-21 12:00 UT
        InstantSettings settings;
        settings.clock_state = state;
        settings.zone_offset_seconds = -18000;
        FakeClock clock({2026, 12, 21, 12 * hours});
        i.simulation_offset = i.local_seconds - read_system_time(clock, -18000);
        i.last_local_seconds = i.local_seconds;
        update_current_instant(i, settings, clock);
        EXPECT_EQ(i.local_time_text, "07:00:00");
        settings.zone_offset_seconds = 9 * 3600;  // Tokyo
        update_current_instant(i, settings, clock);
        EXPECT_EQ(i.ut_time_text, "12:00:00") << state;
        EXPECT_EQ(i.ut_date_text, "21-12-2026") << state;
        EXPECT_EQ(i.local_time_text, "21:00:00") << state;
        EXPECT_EQ(i.local_date_text, "21-12-2026") << state;
        settings.zone_offset_seconds = 13 * 3600;  // across local midnight
        update_current_instant(i, settings, clock);
        EXPECT_EQ(i.local_time_text, "01:00:00") << state;
        EXPECT_EQ(i.local_date_text, "22-12-2026") << state;
        EXPECT_NEAR(i.utc_jd, 2461396.0, 1e-9) << state;
    }
}

// The atomic time scales around the change from ET to TDT: TT - TAI is
// 32.184 s by definition on both sides; only the label changes.
TEST(UpdateCurrentInstant, UtcAndTaiOnEitherSideOfTheEtTdtBoundary) {
    struct Case { double jd; const char* label; double dynamical_minus_atomic; };
    const Case cases[] = {
        {2441316.5 - 0.25, "ET", 32.184},   // 1971 December 31, 18h UTC
        {2441317.5 + 0.25, "TDT", 32.184},  // 1972 January 1, 06h UTC
    };
    InstantSettings settings;
    settings.clock_state = off;
    FakeClock clock({2026, 1, 1, 0});
    for (const Case& c : cases) {
        CurrentInstant i;
        set_instant_to_julian_date(i, c.jd, 0, CalendarRule::gregorian_from_1582);
        update_current_instant(i, settings, clock);
        EXPECT_STREQ(dynamical_time_label(i.ut_year), c.label);
        EXPECT_NEAR(normalize_seconds(i.tdt_seconds - i.tai_seconds), c.dynamical_minus_atomic, millisecond) << c.jd;
        EXPECT_NEAR(normalize_seconds(i.tai_seconds - i.utc_seconds), i.tai_minus_utc, millisecond) << c.jd;
    }
    CurrentInstant i;
    set_instant_to_julian_date(i, cases[1].jd, 0, CalendarRule::gregorian_from_1582);
    update_current_instant(i, settings, clock);
    EXPECT_EQ(i.tai_minus_utc, 10) << "TAI - UTC from 1972 January 1";
}

TEST(SetInstantToJulianDate, PutsTheClocksThereAndOffKeepsIt) {
    // JD 2448000.5 is 1990 April 19, 0h UT (MJD 48000); 06h UT is 01h at UTC-5.
    CurrentInstant i;
    set_instant_to_julian_date(i, 2448000.75, -18000, CalendarRule::gregorian_from_1582);
    EXPECT_EQ(i.local_time_text, "01:00:00");
    EXPECT_EQ(i.local_date_text, "19-04-1990");
    InstantSettings settings;
    settings.clock_state = off;
    settings.zone_offset_seconds = -18000;
    FakeClock clock({2026, 1, 1, 0});
    for (int pass = 0; pass < 3; ++pass) update_current_instant(i, settings, clock);
    EXPECT_NEAR(i.utc_jd, 2448000.75, microsecond_in_days);
    EXPECT_EQ(i.ut_time_text, "06:00:00");
    EXPECT_EQ(i.ut_date_text, "19-04-1990");
    EXPECT_EQ(i.day_number, 8000) << "1990 April 19 is JD 2448000.5";
}

// Far ahead Delta T runs to hours and days, and UT + Delta T often lies on
// the next day; the leap seconds still keep UTC within a second of UT (the
// ephemeris prints this UTC for steps of a thousand years).
TEST(SetInstantToJulianDate, FarAheadUtcStaysWithinASecondOfUt) {
    InstantSettings settings;
    settings.clock_state = off;
    FakeClock clock({2026, 1, 1, 0});
    for (double jd = 2461396.010602; jd < 9.4e6; jd += 365000.0) {
        CurrentInstant i;
        set_instant_to_julian_date(i, jd, 0, CalendarRule::gregorian_from_1582);
        update_current_instant(i, settings, clock);
        const double ahead = i.utc_seconds - i.ut_seconds;
        EXPECT_TRUE(ahead > -one_second && ahead < one_second) << "JD " << jd << ": UTC - UT = " << ahead;
    }
}

TEST(UtFromLocal, AndBackAreInverse) {
    for (long zone : {-28800L, -12600L, 0L, 3600L, 19800L}) {
        for (double seconds : {0.0, 1.0, 3599.0, 43200.0, 86399.0}) {
            CurrentInstant i;
            i.local_seconds = seconds;
            i.local_date_jd = 2448336.5;
            ut_from_local(i, zone);
            i.local_seconds = -1;
            local_from_ut(i, zone);
            EXPECT_NEAR(i.local_seconds, seconds, millisecond) << zone << " " << seconds;
            EXPECT_DOUBLE_EQ(i.local_date_jd, 2448336.5) << zone << " " << seconds;
        }
    }
}

}  // namespace
}  // namespace korvalis
