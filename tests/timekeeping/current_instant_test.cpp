#include "timekeeping/current_instant.h"

#include <gtest/gtest.h>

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

// The instant formed from a fake clock reading in a zone.
struct Formed {
    CurrentInstant instant;
    FakeClock clock;
    InstantSettings settings;
    Formed(LocalDateTime reading, long zone) : clock(reading) {
        settings.clock_state = on;
        settings.zone_offset_seconds = zone;
    }
    const CurrentInstant& update() {
        update_current_instant(instant, settings, clock);
        return instant;
    }
};

TEST(UpdateCurrentInstant, UtCrossesTheDateLineOfTheZone) {
    struct Case { LocalDateTime local; long zone; int ut_day, ut_month; const char* ut_time; const char* why; };
    const Case cases[] = {
        {{1991, 3, 21, 17 * hours}, -28800, 22, 3, "01:00:00", "UTC-8 in the evening is the next UT day"},
        {{1991, 3, 21, 0.5 * hours}, 3600, 20, 3, "23:30:00", "UTC+1 after midnight is the UT day before"},
        {{1991, 3, 21, 12 * hours}, -28800, 21, 3, "20:00:00", "no crossing at noon"},
        {{1991, 12, 31, 23 * hours}, -3600, 1, 1, "00:00:00", "the UT year moves on"},
    };
    for (const Case& c : cases) {
        Formed f(c.local, c.zone);
        const CurrentInstant& i = f.update();
        EXPECT_EQ(i.ut_day, c.ut_day) << c.why;
        EXPECT_EQ(i.ut_month, c.ut_month) << c.why;
        EXPECT_EQ(i.ut_time_text, c.ut_time) << c.why;
        EXPECT_EQ(i.local_day, c.local.day) << c.why;
    }
}

TEST(UpdateCurrentInstant, FillsTheDatesTextsAndJulianDays) {
    Formed f({1991, 3, 21, 17 * hours + 5 * 60 + 9.75}, -28800);
    const CurrentInstant& i = f.update();
    EXPECT_EQ(i.local_time_text, "17:05:09") << "whole seconds of the clock";
    EXPECT_EQ(i.local_hour, 17);
    EXPECT_EQ(i.local_minute, 5);
    EXPECT_EQ(i.local_second, 9);
    EXPECT_EQ(i.local_date_text, "21-03-1991");
    EXPECT_EQ(i.ut_date_text, "22-03-1991");
    EXPECT_DOUBLE_EQ(i.local_date_jd, 2448336.5);
    EXPECT_EQ(i.day_number, 8336);  // 1991 March 21 is JD 2448336.5
    EXPECT_NEAR(i.jd, 2448337.5 + (1 * hours + 5 * 60 + 9) / 86400.0, microsecond_in_days);
    EXPECT_NEAR(i.djd, i.jd - 2415020, microsecond_in_days);
}

TEST(UpdateCurrentInstant, SiderealSolarAndHourAngle) {
    Formed f({2000, 1, 1, 12 * hours}, 0);
    f.settings.longitude_degrees = -118.25;
    f.settings.target_ra_hours = 6.0;
    const CurrentInstant& i = f.update();
    EXPECT_NEAR(i.jd, 2451545.0, microsecond_in_days);
    EXPECT_NEAR(i.gmst_seconds, 67310.548, millisecond);  // 2000 January 1, 12h UT: 18h 41m 50.548s
    EXPECT_NEAR(i.lmst_seconds, normalize_seconds(67310.548 - 28380), millisecond);
    EXPECT_EQ(i.gmst_text, "18:41:51");
    EXPECT_NEAR(i.lmt_seconds, 12 * hours - 28380, millisecond);
    EXPECT_NEAR(i.target_hour_angle, (67310.548 - 28380) / 3600 - 6.0, 1e-6);
}

TEST(UpdateCurrentInstant, AtomicTimeAndUtcByEra) {
    struct Case { LocalDateTime local; int tai_minus_utc; const char* label; };
    const Case cases[] = {
        {{1991, 7, 1, 12 * hours}, 26, "TDT"},
        {{1993, 8, 1, 12 * hours}, 28, "TDT"},
        {{2026, 3, 8, 12 * hours}, 37, "TDT"},
        {{1965, 3, 1, 12 * hours}, 5, "ET"},
    };
    for (const Case& c : cases) {
        Formed f(c.local, 0);
        const CurrentInstant& i = f.update();
        EXPECT_EQ(i.tai_minus_utc, c.tai_minus_utc) << c.local.year;
        // Leap seconds keep UTC within a second of UT since 1972.
        if (c.local.year > 1971) {
            EXPECT_LT(std::abs(i.utc_seconds - i.ut_seconds), one_second) << c.local.year;
        }
        EXPECT_NEAR(i.tai_seconds, i.utc_seconds + c.tai_minus_utc, millisecond) << c.local.year;
        EXPECT_NEAR(i.tdt_seconds, i.ut_seconds + i.delta_t, millisecond) << c.local.year;
        EXPECT_STREQ(dynamical_time_label(i.ut_year), c.label) << c.local.year;
    }
}

TEST(UpdateCurrentInstant, BeforeAtomicTimeUtcIsUt) {
    Formed f({1950, 6, 1, 12 * hours}, 0);
    f.instant.tai_seconds = 1234.0;
    const CurrentInstant& i = f.update();
    EXPECT_DOUBLE_EQ(i.utc_seconds, i.ut_seconds);
    EXPECT_EQ(i.tai_minus_utc, 0);
    EXPECT_DOUBLE_EQ(i.tai_seconds, 1234.0) << "TAI keeps its last value";
    EXPECT_STREQ(dynamical_time_label(1971), "ET");
    EXPECT_STREQ(dynamical_time_label(1972), "TDT");
}

TEST(UpdateCurrentInstant, ClockOnUtIsMovedIntoTheLocalZone) {
    // The computer's clock keeps UT (offset 0); the observer is at UTC-8.
    Formed f({1991, 3, 22, 3 * hours}, -28800);
    f.settings.clock_ut_offset_seconds = 0;
    const CurrentInstant& i = f.update();
    EXPECT_EQ(i.local_time_text, "19:00:00");
    EXPECT_EQ(i.local_day, 21);
    EXPECT_EQ(i.local_date_text, "21-03-1991");
    EXPECT_EQ(i.ut_time_text, "03:00:00");
    EXPECT_EQ(i.ut_day, 22);
    // And the other way: a clock on UTC-5 with the observer on UTC+1.
    Formed g({1991, 3, 21, 20 * hours}, 3600);
    g.settings.clock_ut_offset_seconds = -18000;
    EXPECT_EQ(g.update().local_time_text, "02:00:00");
    EXPECT_EQ(g.instant.local_day, 22);
}

TEST(UpdateCurrentInstant, SimulationRunsOverMidnightAndOffStandsStill) {
    Formed f({1991, 4, 22, 12 * hours}, -28800);
    f.update();
    // Simulation starts from a frozen 1991 December 31, 23:59:58 local.
    f.instant.local_seconds = 86398;
    f.instant.local_date_jd = 2448621.5;  // 1991 December 31
    f.instant.simulation_offset = f.instant.local_seconds - read_system_time(f.clock, clock_ut_offset_not_set, 0);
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
    EXPECT_NEAR(i.jd, 2448000.75, microsecond_in_days);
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
