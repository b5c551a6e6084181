// Our own cross-checks between independent pieces: the rise/set table, the
// precise Sun and the horizon transform, and the Delta T of the time scales.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/apparent_place.h"
#include "astro/horizon_transform.h"
#include "astro/precise_sun.h"
#include "astro/rise_set.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/sidereal_time.h"
#include "tolerances.h"

namespace korvalis {
namespace {

// About 0.00139 days. The search brackets an hour either side, so a table entry can pass the
// bracket checks and still fail this tighter limit.
constexpr double two_minutes = 2.0 / (24 * 60);  // days
// A zenith distance of 90 degrees 50 minutes as an altitude, about -0.8333 degrees: the centre is
// still below the horizon at the instant sought.
constexpr double sunrise_altitude = 90.0 - 90.83333333333333;

// The hour angle is local sidereal time less right ascension, both in hours. Longitude is in
// degrees, east positive.
double altitude_of_the_sun(double jd, double latitude, double longitude) {
    const PreciseSun sun = precise_sun(jd);
    const double local_sidereal_hours = lmst_seconds_of(gmst_seconds_of(jd), longitude) / 3600;
    // A fresh cache for each call, so no altitude can depend on the instant or site asked for
    // before it.
    HorizonCache cache;
    return horizon_from_hour_angle(cache, normalize_hours(local_sidereal_hours - sun.right_ascension),
                                   sun.declination * radians_to_degrees, latitude)
        .altitude;
}

// The instant within the hour around `guess` at which the rising Sun's
// centre reaches the sunrise altitude.
double crossing_near(double guess, double latitude, double longitude) {
    double low = guess - 1.0 / 24, high = guess + 1.0 / 24;
    // Bisection needs the Sun below the altitude at the low end and above it at the high end.
    // These checks record a failure but do not stop the search, whose result then means nothing.
    EXPECT_LT(altitude_of_the_sun(low, latitude, longitude), sunrise_altitude);
    EXPECT_GT(altitude_of_the_sun(high, latitude, longitude), sunrise_altitude);
    // Forty halvings shrink two hours to under 1e-13 days, finer than a double can hold a Julian
    // Day.
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        (altitude_of_the_sun(middle, latitude, longitude) < sunrise_altitude ? low : high) = middle;
    }
    return (low + high) / 2;
}

TEST(SunCrossCheck, SunriseIsWhenTheHorizonTransformReachesTheSunriseAltitude) {
    const RiseSetKey sites[] = {
        {2448610.5, 34.0, -118.3, 0.0, -8 * 3600.0},   // 1991 December 20
        {2448794.5, 60.0, 25.0, 0.0, 3 * 3600.0},      // 1992 June 21
        {2415385.5, 51.5, -0.1, 0.0, 0.0},             // 1901 January 1
        {2449797.5, -33.9, 151.2, 0.0, 10 * 3600.0},   // 1995 March 22
        {2459093.5, 0.0, -78.5, 0.0, -5 * 3600.0},     // 2020 September 1
        {2488069.5, 64.1, -21.9, 0.0, 0.0},            // 2099 December 31
    };
    for (const RiseSetKey& site : sites) {
        RiseSetTable table;
        compute_rise_set(table, site);
        // Stops here when the table has no sunrise, because the time read next would not be one.
        ASSERT_FALSE(table.missing[rise_set::sunrise]) << site.date_jd;
        // Table times are seconds of local zone time from date_jd. At zone -8 h a sunrise at 7:00
        // gives 25200 + 28800 = 54000 s, or 0.625 days after date_jd.
        const double sunrise_jd =
            site.date_jd + (table.times[rise_set::sunrise] - site.zone_offset_seconds) / 86400;
        EXPECT_NEAR(crossing_near(sunrise_jd, site.latitude, site.longitude), sunrise_jd,
                    two_minutes)
            << site.date_jd;
    }
}

TEST(SunCrossCheck, TheOverloadsTakeDeltaTFromTheTimeScales) {
    const double jd = 2448610.5;
    const double delta_t = delta_t_seconds(jd);
    // Compared exactly: both overloads must run the same arithmetic once Delta T is known.
    EXPECT_EQ(precise_sun(jd).declination, precise_sun(jd, delta_t).declination);
    const EquatorialPlace sirius{6.746579, -16.704705};
    EXPECT_EQ(apparent_place(jd, sirius).right_ascension,
              apparent_place(jd, delta_t, sirius).right_ascension);
    RiseSetTable looked_up, given;
    const RiseSetKey site{jd, 34.0, -118.3, 0.0, -8 * 3600.0};
    compute_rise_set(looked_up, site);
    compute_rise_set(given, site, delta_t);
    EXPECT_EQ(looked_up.times, given.times);
}

}  // namespace
}  // namespace korvalis
