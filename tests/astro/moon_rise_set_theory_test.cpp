// The Moon's rising, transit and setting with each theory of places: the
// precise theory's times against PyEphem's for the program's own definitions
// (tools/moon-rise-theory-reference/moon_rise_theory_reference.py), the
// classic series' steps close enough to either theory's full readings, and
// the theory as part of what the times were computed for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/event_time_errors.h"
#include "astro/moon_data.h"
#include "astro/moon_rise_set.h"
#include "astro/moon_rise_set_sky.h"
#include "precise/place_theory.h"
#include "timekeeping/delta_t.h"

namespace korvalis {
namespace {

constexpr double degrees_per_radian = 57.29577951308232;
constexpr double no_event = -1e9;

struct ReferenceDay {
    double latitude, longitude, elevation_m, zone_hours, date_jd, delta_t;
    double local_seconds[3];  // moonrise, transit, moonset; or no_event
};

constexpr ReferenceDay reference_days[] = {
#include "astro/reference_moon_rise_theory.inc"
};

RiseSetKey key_of(const ReferenceDay& day, Theory theory) {
    RiseSetKey key{day.date_jd, day.latitude, day.longitude, day.elevation_m, day.zone_hours * 3600.0};
    key.theory = theory;
    return key;
}

EventTimeErrors errors_of(Theory theory) {
    EventTimeErrors errors;
    for (const ReferenceDay& day : reference_days) {
        const MoonRiseSet moon = moon_rise_set(key_of(day, theory), day.delta_t);
        const MoonEvent* events[3] = {&moon.rise, &moon.transit, &moon.set};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << theory_name(theory) << " " << day.date_jd << " event " << i);
            EXPECT_EQ(events[i]->happens, day.local_seconds[i] != no_event);
            if (!events[i]->happens || day.local_seconds[i] == no_event) continue;
            errors.add(events[i]->local_seconds, day.local_seconds[i]);
        }
    }
    return errors;
}

TEST(MoonRiseSetTheory, ThePreciseTimesAreWithinSecondsOfTheReferenceAndAtLeastAsCloseAsTheClassic) {
    const EventTimeErrors precise = errors_of(Theory::precise);
    const EventTimeErrors classic = errors_of(Theory::classic);
    // Both reduce the same lunar series (PyEphem's own is close to it); the
    // precise nutation and sidereal time move the times by hundredths of
    // a second.
    expect_precise_within_and_closer(precise, classic, 2.0);
}

// The most the classic series' step readings may stray from a theory's
// full readings: half the margin inside which the search reads the full
// theory, so a crossing can never hide between the two.
struct StepStray {
    double altitude_degrees = 0;  // a bound: declination, hour angle and h0 together
    double hour_angle_hours = 0;
};

StepStray stray_of(Theory theory, double latitude_degrees) {
    StepStray stray;
    const PlaceTheory& full_theory = place_theory(theory);
    MoonSkyWindows windows;
    // 1991-2027, every 0.37 day, so the instants fall at every phase of the
    // day, the month and the windows.
    for (double jd = 2448257.5; jd < 2461771.5; jd += 0.37) {
        const double delta_t = delta_t_seconds(jd);
        const MoonSkySpan& series = windows.at(jd);
        const MoonPlace step = series.place_at(jd);
        const double step_sidereal = series.greenwich_sidereal_hours(jd);
        const MoonAndSidereal full = full_theory.moon_and_sidereal(jd, delta_t, MoonSeriesSum::term_by_term);
        const double hour_angle = std::remainder(
            (step_sidereal - step.right_ascension) - (full.greenwich_sidereal_hours - full.moon.right_ascension), 24.0);
        const double declination = std::fabs(step.declination - full.moon.declination) * degrees_per_radian;
        const double h0 = 0.7275 * std::fabs(step.horizontal_parallax - full.moon.horizontal_parallax) *
                          degrees_per_radian;
        // The altitude moves at most as fast as the declination and the
        // hour angle (times the cosine of the latitude) move it.
        const double altitude =
            declination + std::fabs(hour_angle) * 15.0 * std::cos(latitude_degrees / degrees_per_radian) + h0;
        stray.altitude_degrees = std::max(stray.altitude_degrees, altitude);
        stray.hour_angle_hours = std::max(stray.hour_angle_hours, std::fabs(hour_angle));
    }
    return stray;
}

TEST(MoonRiseSetTheory, TheSeriesStepsStayWithinHalfTheMarginOfEitherTheorysFullReadings) {
    for (const Theory theory : {Theory::classic, Theory::precise}) {
        const StepStray stray = stray_of(theory, 0.0);
        SCOPED_TRACE(std::string(theory_name(theory)));
        EXPECT_LT(stray.altitude_degrees, moon_rise_set_margin_degrees / 2);
        EXPECT_LT(stray.hour_angle_hours, moon_rise_set_margin_hours / 2);
        RecordProperty(std::string(theory_key(theory)) + "_altitude_stray_deg", std::to_string(stray.altitude_degrees));
        RecordProperty(std::string(theory_key(theory)) + "_hour_angle_stray_h", std::to_string(stray.hour_angle_hours));
    }
}

TEST(MoonRiseSetTheory, TheTheoryIsPartOfTheKeySoTheMoonsPageFollowsAChange) {
    const ReferenceDay& day = reference_days[3];  // Sydney 1995 July 22: all three events
    const double noon = day.date_jd + 0.5 - day.zone_hours / 24.0;
    MoonData data;
    update_moon_data(data, noon, day.delta_t, key_of(day, Theory::classic));
    const MoonData classic = data;
    update_moon_data(data, noon, day.delta_t, key_of(day, Theory::precise));
    ASSERT_TRUE(data.rise_set_key);
    EXPECT_EQ(data.rise_set_key->theory, Theory::precise);
    const MoonRiseSet precise = moon_rise_set(key_of(day, Theory::precise), day.delta_t);
    const MoonEvent* shown[3] = {&data.rise_set.rise, &data.rise_set.transit, &data.rise_set.set};
    const MoonEvent* alone[3] = {&precise.rise, &precise.transit, &precise.set};
    const MoonEvent* before[3] = {&classic.rise_set.rise, &classic.rise_set.transit, &classic.rise_set.set};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(shown[i]->happens);
        EXPECT_EQ(shown[i]->jd, alone[i]->jd);
        // The theories differ by a fraction of an arcsecond: hundredths of
        // a second in the times, never as much as a second.
        EXPECT_NE(shown[i]->jd, before[i]->jd);
        EXPECT_NEAR(shown[i]->local_seconds, before[i]->local_seconds, 1.0);
    }
    // The place and phase of the instant are the precise theory's too.
    const MoonAndSidereal now =
        place_theory(Theory::precise).moon_and_sidereal(noon, day.delta_t, MoonSeriesSum::by_angle_addition);
    EXPECT_EQ(data.geocentric.right_ascension, now.moon.right_ascension);
    EXPECT_EQ(data.geocentric.declination, now.moon.declination);
    EXPECT_NE(data.geocentric.right_ascension, classic.geocentric.right_ascension);
    EXPECT_NEAR(data.geocentric.right_ascension, classic.geocentric.right_ascension, 1.0 / 3600.0);
    EXPECT_NE(data.phase.elongation, classic.phase.elongation);
    EXPECT_NEAR(data.phase.elongation, classic.phase.elongation, 1e-4);
}

TEST(MoonRiseSetTheory, TheClassicTheoryReadsTheMoonAsTheSearchAlwaysHas) {
    // Its readings are the classic routine's to the last bit, so the
    // classic times do not move.
    for (const double jd : {2448329.5, 2451545.0, 2461751.3}) {
        for (const MoonSeriesSum sum : {MoonSeriesSum::term_by_term, MoonSeriesSum::by_angle_addition}) {
            const MoonAndSidereal read = place_theory(Theory::classic).moon_and_sidereal(jd, 64.0, sum);
            const MoonAndSidereal own = moon_and_sidereal(jd, 64.0, sum);
            EXPECT_EQ(read.moon.right_ascension, own.moon.right_ascension);
            EXPECT_EQ(read.moon.declination, own.moon.declination);
            EXPECT_EQ(read.moon.horizontal_parallax, own.moon.horizontal_parallax);
            EXPECT_EQ(read.greenwich_sidereal_hours, own.greenwich_sidereal_hours);
            EXPECT_EQ(read.true_obliquity, own.true_obliquity);
        }
    }
}

}  // namespace
}  // namespace korvalis
