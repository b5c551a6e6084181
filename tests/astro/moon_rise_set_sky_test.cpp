// The series the Moon's rising and setting search steps on: close enough to
// the full theory that every step's sign is the theory's, and the same
// whichever dates were searched before.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "astro/moon_rise_set.h"
#include "astro/moon_rise_set_sky.h"
#include "astro/moon_topocentric.h"

namespace korvalis {
namespace {

constexpr double series_tolerance_degrees = 1e-6;  // a thousandth of the margin the search keeps
constexpr double delta_t = 69.2;                    // seconds, held for the comparison

TEST(MoonSkySeries, FollowTheFullTheoryAcrossWholeWindows) {
    // 40 windows spread over 1950-2100, read at 97 instants each, ends included.
    for (int w = 0; w < 40; ++w) {
        const double from = 2433282.5 + w * 1369.7;
        const MoonSkySpan series(from, from + moon_sky_window_days, delta_t);
        for (int i = 0; i <= 96; ++i) {
            const double jd = from + i * moon_sky_window_days / 96.0;
            const MoonPlace full = moon_apparent_place(jd, delta_t);
            const MoonPlace read = series.place_at(jd);
            SCOPED_TRACE(jd);
            EXPECT_NEAR(std::remainder(read.right_ascension - full.right_ascension, 24.0) * 15.0, 0.0,
                        series_tolerance_degrees);
            EXPECT_NEAR((read.declination - full.declination) * 57.29577951308232, 0.0, series_tolerance_degrees);
            EXPECT_NEAR((read.horizontal_parallax - full.horizontal_parallax) * 57.29577951308232, 0.0,
                        series_tolerance_degrees);
            EXPECT_NEAR(read.distance_km, full.distance_km, 0.01);
            EXPECT_NEAR(std::remainder(series.greenwich_sidereal_hours(jd) -
                                           greenwich_apparent_sidereal_hours(jd, delta_t), 24.0) * 15.0,
                        0.0, series_tolerance_degrees);
        }
    }
}

// A search step reads the four series it needs together: the same numbers
// as each read alone (the step reduces the hours itself).
TEST(MoonSkySeries, AStepReadsWhatEachSeriesGivesAlone) {
    for (int w = 0; w < 12; ++w) {
        const double from = 2433282.5 + w * 3001.3;
        const MoonSkySpan series(from, from + moon_sky_window_days, delta_t);
        for (int i = 0; i <= 48; ++i) {
            const double jd = from + i * moon_sky_window_days / 48.0;
            const MoonSkySpan::StepReading step = series.step_at(jd);
            const MoonPlace alone = series.place_at(jd);
            SCOPED_TRACE(jd);
            EXPECT_EQ(normalize_hours(step.place.right_ascension), alone.right_ascension);
            EXPECT_EQ(step.place.declination, alone.declination);
            EXPECT_EQ(step.place.horizontal_parallax, alone.horizontal_parallax);
            EXPECT_EQ(normalize_hours(step.greenwich_sidereal_hours), series.greenwich_sidereal_hours(jd));
        }
    }
}

TEST(MoonSkySeries, OneNutationGivesThePlaceAndTheSiderealTimeOfTheirOwnRoutines) {
    for (const double jd : {2415020.5, 2451545.0, 2461406.5, 2488070.25}) {
        const MoonAndSidereal both = moon_and_sidereal(jd, delta_t);
        const MoonPlace alone = moon_apparent_place(jd, delta_t);
        EXPECT_EQ(both.moon.right_ascension, alone.right_ascension);
        EXPECT_EQ(both.moon.declination, alone.declination);
        EXPECT_EQ(both.moon.ecliptic_longitude, alone.ecliptic_longitude);
        EXPECT_EQ(both.moon.distance_km, alone.distance_km);
        EXPECT_EQ(both.greenwich_sidereal_hours, greenwich_apparent_sidereal_hours(jd, delta_t));
    }
}

// The same times to the last bit whether a date is searched alone, after
// its neighbours, or after dates years away: the series only choose where
// the full theory looks.
TEST(MoonSkySeries, LeaveEveryEventAsTheFullTheoryFindsItWhateverCameBefore) {
    const RiseSetKey tromso{2461406.5, 69.6492, 18.9553, 10.0, 3600.0};
    MoonSkyWindows in_order, scattered;
    std::vector<MoonRiseSet> first;
    for (int day = 0; day < 60; ++day) {
        RiseSetKey key = tromso;
        key.date_jd += day;
        first.push_back(moon_rise_set(key, delta_t, in_order));
    }
    for (int day = 59; day >= 0; day -= 7) {
        RiseSetKey far = tromso;
        far.date_jd += 4000 + day;
        (void)moon_rise_set(far, delta_t, scattered);
        RiseSetKey key = tromso;
        key.date_jd += day;
        const MoonRiseSet alone = moon_rise_set(key, delta_t);
        const MoonRiseSet after_others = moon_rise_set(key, delta_t, scattered);
        for (const MoonRiseSet* other : {&alone, &after_others}) {
            SCOPED_TRACE(day);
            EXPECT_EQ(other->rise.happens, first[day].rise.happens);
            EXPECT_EQ(other->rise.jd, first[day].rise.jd);
            EXPECT_EQ(other->set.jd, first[day].set.jd);
            EXPECT_EQ(other->transit.jd, first[day].transit.jd);
            EXPECT_EQ(other->rise.azimuth, first[day].rise.azimuth);
            EXPECT_EQ(other->day, first[day].day);
        }
    }
}

}  // namespace
}  // namespace korvalis
