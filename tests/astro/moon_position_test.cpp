#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "astro/angles.h"
#include "astro/moon_position.h"
#include "tolerances.h"

namespace korvalis {
namespace {

using test::arcsecond;
using test::six_decimals;

constexpr double j2000 = 2451545.0;

TEST(MoonSeries, ReproducesTheWorkedExampleOf1992April12) {
    // Meeus, Astronomical Algorithms 2nd ed., example 47.a: 1992 April 12 at
    // 0h TD, JDE 2448724.5.
    const double t = (2448724.5 - j2000) / 36525.0;
    for (const MoonSeriesSum sum : {MoonSeriesSum::by_angle_addition, MoonSeriesSum::term_by_term}) {
        SCOPED_TRACE(static_cast<int>(sum));
        const MoonEclipticPlace place = moon_ecliptic_place(t, sum);
        EXPECT_NEAR(place.longitude, 133.162655, six_decimals);
        EXPECT_NEAR(place.latitude, -3.229126, six_decimals);
        EXPECT_NEAR(place.distance_km, 368409.7, 0.05);
    }

    // The example's printed place with its nutation in longitude and true
    // obliquity.
    const MoonPlace apparent = moon_place_with({133.162655, -3.229126, 368409.7}, 0.004610, 23.440636);
    EXPECT_NEAR(apparent.ecliptic_longitude * radians_to_degrees, 133.167265, six_decimals);
    EXPECT_NEAR(apparent.right_ascension * degrees_per_hour, 134.688470, six_decimals);
    EXPECT_NEAR(apparent.declination * radians_to_degrees, 13.768368, six_decimals);
    EXPECT_NEAR(apparent.horizontal_parallax * radians_to_degrees, 0.991990, six_decimals);
}

// The multiples built by angle addition carry only rounding: every term of
// every multiple (up to 4 D, 2 M, 4 M', 3 F, either sign) is met over two
// centuries of hourly-spaced instants, and a wrong sign or multiple would
// show as thousandths of a degree.
TEST(MoonSeries, SumsByAngleAdditionAsTermByTermToRoundingOnly) {
    double worst_longitude = 0, worst_latitude = 0, worst_distance = 0;
    for (double jd = 2415020.5; jd < 2488070.5; jd += 7.3 + 1.0 / 24.0) {
        const double t = (jd - j2000) / 36525.0;
        const MoonEclipticPlace fast = moon_ecliptic_place(t, MoonSeriesSum::by_angle_addition);
        const MoonEclipticPlace exact = moon_ecliptic_place(t, MoonSeriesSum::term_by_term);
        const double dl = std::fabs(std::remainder(fast.longitude - exact.longitude, 360.0));
        worst_longitude = std::max(worst_longitude, dl);
        worst_latitude = std::max(worst_latitude, std::fabs(fast.latitude - exact.latitude));
        worst_distance = std::max(worst_distance, std::fabs(fast.distance_km - exact.distance_km));
    }
    EXPECT_LT(worst_longitude, 1e-10);
    EXPECT_LT(worst_latitude, 1e-10);
    EXPECT_LT(worst_distance, 1e-6);
}

TEST(MoonApparentPlace, TakesNutationAndObliquityFromTheProgramsOwnSeries) {
    // The same instant through the public entry: 1992 April 12 0h TD with a
    // Delta T of 59 s. The program's shorter nutation series may differ from
    // the example's by a few hundredths of an arc second.
    const double delta_t = 59.0;
    const MoonPlace moon = moon_apparent_place(2448724.5 - delta_t / 86400.0, delta_t);
    EXPECT_NEAR(moon.right_ascension * degrees_per_hour, 134.688470, 0.1 * arcsecond);
    EXPECT_NEAR(moon.declination * radians_to_degrees, 13.768368, 0.1 * arcsecond);
    EXPECT_NEAR(moon.ecliptic_latitude * radians_to_degrees, -3.229126, six_decimals);
    EXPECT_NEAR(moon.distance_km, 368409.7, 0.05);
    // Semi-diameter 358473400" / distance (Meeus chapter 55).
    EXPECT_NEAR(moon.semi_diameter * radians_to_degrees * 3600, 358473400 / 368409.7, 0.01);
}

struct ReferencePlace {
    double jd;                // UT
    double delta_t;           // seconds, as the reference took it
    double right_ascension;   // hours, apparent geocentric, true equinox of date
    double declination;       // degrees
    double distance_km;
};

// Computed once with PyEphem 4.1.4 (Debian python3-ephem): Moon().compute(date,
// epoch=date), g_ra, g_dec, earth_distance; its own Delta T beside each.
constexpr ReferencePlace pyephem_places[] = {
    {2415020.500000, -2.720, 18.17410481, -22.3214885, 368389.88},  // 1900/1/1 00:00:00 UT
    {2418215.219466, 8.801, 16.28610435, -19.2892294, 386312.29},  // 1908/9/30 17:16:02 UT
    {2421380.408932, 19.550, 12.63641895, -9.7774122, 394509.38},  // 1917/5/31 21:48:52 UT
    {2424574.128399, 23.966, 10.69987683, 12.0042176, 405008.93},  // 1926/2/27 15:04:54 UT
    {2427739.317865, 23.927, 7.32119374, 23.7419247, 401862.30},  // 1934/10/28 19:37:44 UT
    {2430904.507331, 25.954, 3.70994666, 14.4803448, 395059.36},  // 1943/6/29 00:10:33 UT
    {2434098.226797, 30.063, 0.98076117, 10.4269638, 374282.76},  // 1952/3/26 17:26:35 UT
    {2437263.416264, 33.547, 21.66117995, -12.2842477, 371054.34},  // 1960/11/24 21:59:25 UT
    {2440457.135730, 39.826, 18.57187496, -28.2537753, 364373.87},  // 1969/8/23 15:15:27 UT
    {2443622.325196, 48.859, 14.69434837, -12.4653716, 369654.66},  // 1978/4/23 19:48:17 UT
    {2446787.514662, 55.309, 11.14025499, 8.4943348, 393306.91},  // 1986/12/23 00:21:07 UT
    {2449981.234128, 61.401, 8.72783779, 12.8783166, 397123.13},  // 1995/9/20 17:37:09 UT
    {2453146.423595, 64.613, 5.17993410, 26.1900146, 406136.06},  // 2004/5/20 22:09:59 UT
    {2456311.613061, 66.928, 1.84832520, 13.5473428, 398780.94},  // 2013/1/19 02:42:48 UT
    {2459505.332527, 70.760, 23.67112848, -7.4257913, 390880.48},  // 2021/10/17 19:58:50 UT
    {2462670.521993, 78.066, 19.95697445, -17.1084585, 366358.54},  // 2030/6/18 00:31:40 UT
    {2465864.241460, 89.443, 17.07273551, -21.9787412, 370021.12},  // 2039/3/16 17:47:42 UT
    {2469029.430926, 104.039, 12.81945449, -10.8042032, 362608.98},  // 2047/11/14 22:20:32 UT
    {2472194.620392, 121.294, 9.60614118, 16.9883735, 382487.82},  // 2056/7/15 02:53:22 UT
    {2475388.339858, 140.749, 6.79376102, 24.8551757, 395687.05},  // 2065/4/12 20:09:24 UT
    {2478553.529324, 161.411, 3.39821354, 13.4060616, 403318.72},  // 2073/12/12 00:42:14 UT
    {2481747.248791, 182.995, 0.87184132, 9.8895281, 404788.55},  // 2082/9/9 17:58:16 UT
    {2484912.438257, 204.468, 21.93169488, -11.4745266, 396713.13},  // 2091/5/10 22:31:05 UT
    {2488077.627723, 225.378, 18.09881749, -28.3728145, 378821.89},  // 2100/1/9 03:03:55 UT
};

TEST(MoonApparentPlace, AgreesWithAnIndependentEphemerisFrom1900To2100) {
    double worst_ra = 0, worst_dec = 0, worst_distance = 0;
    for (const ReferencePlace& reference : pyephem_places) {
        SCOPED_TRACE(reference.jd);
        const MoonPlace moon = moon_apparent_place(reference.jd, reference.delta_t);
        double ra_difference = moon.right_ascension - reference.right_ascension;
        ra_difference -= 24.0 * std::round(ra_difference / 24.0);
        // The error on the sky: an hour of right ascension shrinks with cos dec.
        const double ra_error = std::abs(ra_difference * degrees_per_hour) *
                                std::cos(reference.declination * degrees_to_radians);
        const double dec_error =
            std::abs(moon.declination * radians_to_degrees - reference.declination);
        const double distance_error = std::abs(moon.distance_km - reference.distance_km);
        EXPECT_LT(ra_error, 30 * arcsecond);
        EXPECT_LT(dec_error, 30 * arcsecond);
        EXPECT_LT(distance_error, 50.0);
        worst_ra = std::max(worst_ra, ra_error);
        worst_dec = std::max(worst_dec, dec_error);
        worst_distance = std::max(worst_distance, distance_error);
    }
    RecordProperty("worst_ra_arcsec", std::to_string(worst_ra * 3600));
    RecordProperty("worst_dec_arcsec", std::to_string(worst_dec * 3600));
    RecordProperty("worst_distance_km", std::to_string(worst_distance));
    std::printf("worst errors: RA %.2f\", Dec %.2f\", distance %.1f km\n", worst_ra * 3600,
                worst_dec * 3600, worst_distance);
}

TEST(MoonApparentPlace, GivesParallaxAndSemiDiameterFromTheDistance) {
    for (const ReferencePlace& reference : pyephem_places) {
        const MoonPlace moon = moon_apparent_place(reference.jd, reference.delta_t);
        EXPECT_NEAR(std::sin(moon.horizontal_parallax) * moon.distance_km,
                    earth_equatorial_radius_km, 1e-6);
        EXPECT_NEAR(moon.semi_diameter / moon.horizontal_parallax, moon_radius_in_earth_radii,
                    1e-4);
        // The Moon's parallax stays between about 53.9' and 61.5'.
        EXPECT_GT(moon.horizontal_parallax * radians_to_degrees * 60, 53.5);
        EXPECT_LT(moon.horizontal_parallax * radians_to_degrees * 60, 61.6);
    }
}

}  // namespace
}  // namespace korvalis
