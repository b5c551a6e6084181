#include "timekeeping/sidereal_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvalis {
namespace {

constexpr double millisecond = 0.001;
constexpr double seconds_per_day = 86400.0;

TEST(GmstSecondsOf, MatchesWorkedExamples) {
    struct Case { double jd; double gmst; const char* source; };
    const Case cases[] = {
        // 2000 January 1, 12h UT: 18h 41m 50.548s.
        {2451545.0, 67310.548, "J2000.0"},
        // Meeus, Astronomical Algorithms, examples 12.a and 12.b (1987 April 10,
        // 0h UT and 19h 21m UT): 13h 10m 46.3668s and 8h 34m 57.0896s.
        {2446895.5, 13 * 3600 + 10 * 60 + 46.3668, "1987-04-10 0h"},
        {2446896.30625, 8 * 3600 + 34 * 60 + 57.0896, "1987-04-10 19:21"},
    };
    for (const Case& c : cases) EXPECT_NEAR(gmst_seconds_of(c.jd), c.gmst, millisecond) << c.source;
}

TEST(GmstSecondsOf, AtMidnightUtIsTheSiderealTimeOfTheDayStart) {
    // At .5 exactly no time of day is added: noon is half a solar day of
    // sidereal rate later.
    const double midnight = gmst_seconds_of(2451544.5);
    const double noon = gmst_seconds_of(2451545.0);
    EXPECT_NEAR(std::fmod(midnight + 1.00273790934 * 43200, seconds_per_day), noon, millisecond);
    // 6h 39m 52.2707s is the almanac's GMST at 2000 January 1, 0h UT.
    EXPECT_NEAR(midnight, 6 * 3600 + 39 * 60 + 52.2707, millisecond);
}

TEST(GmstSecondsOf, StaysWithinOneDay) {
    for (double jd = 2415020.0; jd < 2488070.0; jd += 3652.4375) {
        const double gmst = gmst_seconds_of(jd);
        EXPECT_GE(gmst, 0.0) << jd;
        EXPECT_LT(gmst, seconds_per_day) << jd;
    }
}

TEST(LmstSecondsOf, AddsFourMinutesPerDegreeOfLongitudeAndWraps) {
    struct Case { double gmst, longitude, lmst; };
    const Case cases[] = {
        {67310.548, -118.25, 67310.548 - 28380},
        {1000.0, -118.25, 1000.0 - 28380 + seconds_per_day},
        {80000.0, 30.0, 80000.0 + 7200 - seconds_per_day},
        {500.0, 0.0, 500.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(lmst_seconds_of(c.gmst, c.longitude), c.lmst, 1e-9) << c.gmst << " " << c.longitude;
}

TEST(GreenwichSiderealDate, RoundTripsToThePrecisionOfADouble) {
    for (double jd : {0.0, 2299160.5, 2446896.30625, 2451545.0, 2460000.123456, 2816787.5})
        EXPECT_DOUBLE_EQ(jd_from_gsd(gsd_from_jd(jd)), jd);
}

TEST(GreenwichSiderealDate, ItsFractionNearTheEpochIsTheSiderealTime) {
    for (double jd : {2446896.30625, 2451545.0}) {
        const double gsd = gsd_from_jd(jd);
        EXPECT_NEAR((gsd - std::floor(gsd)) * seconds_per_day, gmst_seconds_of(jd), 0.01) << jd;
    }
}

}  // namespace
}  // namespace korvalis
