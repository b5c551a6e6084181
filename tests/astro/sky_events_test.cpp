// When the next sky event an alarm is tied to happens.
#include "astro/sky_events.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/moon_phases.h"
#include "astro/moon_rise_set.h"
#include "astro/rise_set.h"
#include "timekeeping/sidereal_time.h"
#include "tolerances.h"

namespace korvalis {
namespace {

constexpr double one_second_days = 1.0 / 86400.0;
constexpr double pacific_standard_time = -8 * 3600.0;
constexpr double december_20_1991 = 2448610.5;  // 0h
// The worked example's site: 34 N, 118.3 W, sea level.
constexpr SkyEventObserver los_angeles{34.0, -118.3, 0.0, pacific_standard_time};

// UT Julian Date of an event of the rise/set table of a local date.
double table_event_jd(int index, double local_date) {
    RiseSetTable table;
    compute_rise_set(table, {local_date, los_angeles.latitude, los_angeles.longitude, 0.0, pacific_standard_time});
    return local_date + (table.times[index] - pacific_standard_time) / 86400.0;
}

TEST(SkyEvents, SunEventsAreTheRiseSetTablesWithTheirOffset) {
    // Noon PST on 1991 December 19 (20h UT).
    const double after = december_20_1991 - 4.0 / 24.0;
    const struct {
        SkyAlarmSpec alarm;
        int index;
        double local_date;
    } cases[] = {
        // Sunset of the 19th is still to come; sunrise is tomorrow's.
        {{SkyEvent::sunset, 0, false}, rise_set::sunset, december_20_1991 - 1},
        {{SkyEvent::sunrise, 0, false}, rise_set::sunrise, december_20_1991},
        {{SkyEvent::nautical_dawn, -30, false}, rise_set::nautical_dawn, december_20_1991},
        {{SkyEvent::astronomical_dusk, 15, false}, rise_set::astronomical_dusk, december_20_1991 - 1},
        {{SkyEvent::civil_dusk, 0, false}, rise_set::civil_dusk, december_20_1991 - 1},
    };
    for (const auto& c : cases) {
        const std::optional<double> ring = next_sky_alarm_jd(c.alarm, after, los_angeles, {});
        ASSERT_TRUE(ring.has_value()) << sky_alarm_code_text(c.alarm);
        EXPECT_NEAR(*ring, table_event_jd(c.index, c.local_date) + c.alarm.offset_minutes / 1440.0, one_second_days)
            << sky_alarm_code_text(c.alarm);
    }
    // Sunrise of the 20th at 06:53.7 PST, 14:53.7 UT.
    const double sunrise = *next_sky_alarm_jd({SkyEvent::sunrise, 0, false}, after, los_angeles, {});
    EXPECT_NEAR((sunrise - december_20_1991) * 24.0, 14.0 + 53.7 / 60.0, 0.1 / 60.0);
}

TEST(SkyEvents, TheNextOccurrenceIsStrictlyAfterNow) {
    const SkyAlarmSpec sunrise{SkyEvent::sunrise, 0, false};
    const double first = *next_sky_alarm_jd(sunrise, december_20_1991, los_angeles, {});
    const double second = *next_sky_alarm_jd(sunrise, first, los_angeles, {});
    EXPECT_NEAR(second - first, 1.0, 2.0 / 1440.0);
    // An offset that puts the ring after now picks the event just past.
    const double late = *next_sky_alarm_jd({SkyEvent::sunrise, 60, false}, first + 10 * one_second_days, los_angeles, {});
    EXPECT_NEAR(late, first + 1.0 / 24.0, one_second_days);
    // Before the event by more than a day's offset, yesterday's event cannot ring.
    const double early = *next_sky_alarm_jd({SkyEvent::sunrise, -720, false}, first - 0.4, los_angeles, {});
    EXPECT_GT(early, first - 0.4);
}

TEST(SkyEvents, TheSunsTransitIsApparentNoon) {
    const double noon = *next_sky_alarm_jd({SkyEvent::solar_noon, 0, false}, december_20_1991, los_angeles, {});
    // 19.8393 h UT on 1991 December 20 at this site.
    EXPECT_NEAR((noon - december_20_1991) * 24.0, 19.8393, 0.0001);
}

TEST(SkyEvents, PolarSeasonsWaitForTheSunToCrossAgain) {
    // Tromso at midsummer 2026: the next sunset is late in July.
    const SkyEventObserver tromso{69.65, 18.96, 0.0, 2 * 3600.0};
    const double june_21 = 2461212.5;
    const double sunset = *next_sky_alarm_jd({SkyEvent::sunset, 0, false}, june_21, tromso, {});
    EXPECT_GT(sunset - june_21, 25.0);
    EXPECT_LT(sunset - june_21, 40.0);
    // Nautical dusk only when the Sun sinks 12 degrees again, in August.
    const double dusk = *next_sky_alarm_jd({SkyEvent::nautical_dusk, 0, false}, june_21, tromso, {});
    EXPECT_GT(dusk, sunset + 14.0);
}

TEST(SkyEvents, TargetsCrossTheMeridianAndHorizonEverySiderealDay) {
    const SkyEventObserver washington{38.92, -77.07, 0.0, -5 * 3600.0};
    const SkyEventTarget sirius{6.7525, -16.716};
    const double after = december_20_1991;
    for (const SkyEvent event : {SkyEvent::target_rise, SkyEvent::target_transit, SkyEvent::target_set}) {
        const double ring = *next_sky_alarm_jd({event, 0, false}, after, washington, sirius);
        EXPECT_GT(ring, after);
        EXPECT_LT(ring, after + 1.0);
        // At the ring the hour angle is the event's: 0 at transit, the
        // semi-diurnal arc at rising (minus) and setting (plus).
        const double lmst = lmst_seconds_of(gmst_seconds_of(ring), washington.longitude) / 3600.0;
        const double hour_angle = std::remainder(lmst - sirius.ra_hours, 24.0);
        const double phi = washington.latitude * degrees_to_radians, delta = sirius.dec_degrees * degrees_to_radians;
        const double arc = std::acos((std::sin(target_rising_altitude * degrees_to_radians) -
                                      std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta))) *
                           radians_to_hours;
        const double expected = event == SkyEvent::target_transit ? 0.0 : event == SkyEvent::target_rise ? -arc : arc;
        EXPECT_NEAR(hour_angle, expected, 1e-6) << static_cast<int>(event);
    }
}

TEST(SkyEvents, ATargetThatNeverCrossesIsRefused) {
    const SkyEventObserver washington{38.92, -77.07, 0.0, -5 * 3600.0};
    const SkyEventTarget polaris{2.5303, 89.2641};
    const SkyEventTarget south_pole_star{21.1, -88.9};
    EXPECT_FALSE(next_sky_alarm_jd({SkyEvent::target_set, 0, false}, december_20_1991, washington, polaris));
    EXPECT_FALSE(next_sky_alarm_jd({SkyEvent::target_rise, 0, false}, december_20_1991, washington, polaris));
    EXPECT_TRUE(next_sky_alarm_jd({SkyEvent::target_transit, 0, false}, december_20_1991, washington, polaris));
    EXPECT_FALSE(next_sky_alarm_jd({SkyEvent::target_rise, 0, false}, december_20_1991, washington, south_pole_star));
}

TEST(SkyEvents, MoonriseAndMoonsetAreTheMoonsTableOfEachDate) {
    const double after = december_20_1991 + 0.3;
    for (const SkyEvent event : {SkyEvent::moonrise, SkyEvent::moonset}) {
        const double ring = *next_sky_alarm_jd({event, 0, false}, after, los_angeles, {});
        // The first of the dates' events after the instant.
        std::optional<double> expected;
        for (double date = december_20_1991 - 2; !expected; ++date) {
            const MoonRiseSet day = moon_rise_set({date, 34.0, -118.3, 0.0, pacific_standard_time});
            const MoonEvent& e = event == SkyEvent::moonrise ? day.rise : day.set;
            if (e.happens && e.jd > after) expected = e.jd;
        }
        EXPECT_NEAR(ring, *expected, one_second_days) << static_cast<int>(event);
        EXPECT_LT(ring - after, 1.1);
    }
    // The Moon as the target rises and sets as moonrise and moonset.
    SkyEventTarget moon;
    moon.is_moon = true;
    EXPECT_EQ(next_sky_alarm_jd({SkyEvent::target_rise, -10, false}, after, los_angeles, moon),
              next_sky_alarm_jd({SkyEvent::moonrise, -10, false}, after, los_angeles, {}));
}

TEST(SkyEvents, PrincipalPhasesWithTheirOffset) {
    // The full Moon of 1991 December 21, about 10:23 UT (Nautical Almanac).
    const double full = *next_sky_alarm_jd({SkyEvent::full_moon, 0, false}, december_20_1991, los_angeles, {});
    EXPECT_NEAR((full - (december_20_1991 + 1)) * 24.0, 10.0 + 23.0 / 60.0, 2.0 / 60.0);
    EXPECT_NEAR(*next_sky_alarm_jd({SkyEvent::full_moon, -60, false}, december_20_1991, los_angeles, {}),
                full - 1.0 / 24.0, one_second_days);
    // An hour after it, the ring an hour after it is still to come; two
    // hours after, the next full Moon's is.
    EXPECT_NEAR(*next_sky_alarm_jd({SkyEvent::full_moon, 120, false}, full + 1.0 / 24.0, los_angeles, {}),
                full + 2.0 / 24.0, one_second_days);
    const double next = *next_sky_alarm_jd({SkyEvent::full_moon, 0, false}, full, los_angeles, {});
    EXPECT_NEAR(next - full, 29.5, 0.6);
    for (const SkyEvent event : {SkyEvent::new_moon, SkyEvent::first_quarter, SkyEvent::last_quarter}) {
        const double ring = *next_sky_alarm_jd({event, 0, false}, december_20_1991, los_angeles, {});
        EXPECT_GT(ring, december_20_1991);
        EXPECT_LT(ring - december_20_1991, 29.6);
    }
}


TEST(SkyEvents, AnEventOfYesterdayWhoseLargeOffsetIsStillToComeRingsToday) {
    // Sunset at the site on 1991 December 19 at 00:46:58 UT of the 20th
    // (PyEphem 4.1.4, the Sun's centre at 90 50' from the zenith, by
    // tools/sun-reference/sun_reference.py alarm); twelve hours on it rings
    // at 04:47 PST on the 20th, which at 03:00 PST is still to come.
    constexpr double reference_sunset = 2448610.532620;
    constexpr double model_limit_days = 30.0 / 86400.0;
    const double three_am_pst = december_20_1991 + 11.0 / 24.0;
    const SkyAlarmSpec twelve_hours_after_sunset{SkyEvent::sunset, largest_sky_alarm_offset_minutes, false};
    const std::optional<double> ring = next_sky_alarm_jd(twelve_hours_after_sunset, three_am_pst, los_angeles, {});
    ASSERT_TRUE(ring.has_value());
    EXPECT_NEAR(*ring, reference_sunset + 0.5, model_limit_days) << "a day late: " << *ring - reference_sunset - 0.5;
    // And twelve hours before the next sunrise, from just after it rang.
    const SkyAlarmSpec before_sunrise{SkyEvent::sunrise, -largest_sky_alarm_offset_minutes, false};
    const std::optional<double> early = next_sky_alarm_jd(before_sunrise, three_am_pst, los_angeles, {});
    ASSERT_TRUE(early.has_value());
    EXPECT_GT(*early, three_am_pst);
    EXPECT_LT(*early, three_am_pst + 1.0);
}

TEST(SkyEvents, UnderThePreciseTheoryTheyRingAtThatTheorysEvents) {
    SkyEventObserver precise_site = los_angeles;
    precise_site.theory = Theory::precise;
    // The sunset of the reference above: the precise Sun and its equation of
    // time at the event bring it within seconds.
    constexpr double reference_sunset = 2448610.532620;
    const double noon_pst = december_20_1991 - 4.0 / 24.0;
    const double sunset = *next_sky_alarm_jd({SkyEvent::sunset, 0, false}, noon_pst, precise_site, {});
    EXPECT_NEAR(sunset, reference_sunset, 3.0 * one_second_days);
    // Moonrise and moonset: the precise table of the date, and not the
    // classic one (a fraction of a second apart).
    for (const SkyEvent event : {SkyEvent::moonrise, SkyEvent::moonset}) {
        const double ring = *next_sky_alarm_jd({event, 0, false}, december_20_1991 + 0.3, precise_site, {});
        const double classic = *next_sky_alarm_jd({event, 0, false}, december_20_1991 + 0.3, los_angeles, {});
        RiseSetKey key{std::floor(ring + pacific_standard_time / 86400.0 - 0.5) + 0.5, 34.0, -118.3, 0.0,
                       pacific_standard_time, Theory::precise};
        const MoonRiseSet day = moon_rise_set(key);
        EXPECT_EQ(ring, event == SkyEvent::moonrise ? day.rise.jd : day.set.jd) << static_cast<int>(event);
        EXPECT_NE(ring, classic);
        EXPECT_NEAR(ring, classic, one_second_days);
    }
}

}  // namespace
}  // namespace korvalis
