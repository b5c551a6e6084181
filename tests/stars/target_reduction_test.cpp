#include <gtest/gtest.h>

#include <cmath>

#include "astro/altitude_correction.h"
#include "star_tolerances.h"
#include "stars/star_table.h"
#include "stars/target_reduction.h"

namespace korvalis {
namespace {

using star_test::arcsecond;

constexpr double degree = 0.017453292519943295;  // radians

// An independent reduction written from the textbook formulas (J. Meeus,
// Astronomical Algorithms, chapters 21-23): IAU 1976 precession as a rigorous
// rotation, the four largest terms of the 1980 nutation and the annual
// aberration from the Sun's true longitude. The two agree to about 0.1".
struct Place { double ra_hours, dec_degrees; };

Place textbook_apparent_place(double ra_hours, double dec_degrees, double pm_ra, double pm_dec, double jd,
                              double delta_t_seconds) {
    const double t = (jd - 2451545.0) / 36525.0;
    const double te = (jd + delta_t_seconds / 86400.0 - 2451545.0) / 36525.0;
    const double a0 = (ra_hours + pm_ra / 3600.0 * t) * 15.0 * degree;
    const double d0 = (dec_degrees + pm_dec / 3600.0 * t) * degree;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) / 3600.0 * degree;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) / 3600.0 * degree;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) / 3600.0 * degree;
    const double x = std::cos(theta) * std::cos(d0) * std::cos(a0 + zeta) - std::sin(theta) * std::sin(d0);
    const double y = std::cos(d0) * std::sin(a0 + zeta);
    const double w = std::sin(theta) * std::cos(d0) * std::cos(a0 + zeta) + std::cos(theta) * std::sin(d0);
    const double a = std::atan2(y, x) + z;
    const double d = std::asin(w);

    const double node = (125.04452 - 1934.136261 * te) * degree;
    const double sun_mean = (280.4665 + 36000.7698 * te) * degree;
    const double moon_mean = (218.3165 + 481267.8813 * te) * degree;
    const double dpsi = (-17.20 * std::sin(node) - 1.32 * std::sin(2 * sun_mean) - 0.23 * std::sin(2 * moon_mean) +
                         0.21 * std::sin(2 * node)) / 3600.0 * degree;
    const double deps = (9.20 * std::cos(node) + 0.57 * std::cos(2 * sun_mean) + 0.10 * std::cos(2 * moon_mean) -
                         0.09 * std::cos(2 * node)) / 3600.0 * degree;
    const double eps = (23.4392911 - 46.8150 / 3600.0 * te) * degree;

    const double m = (357.52911 + 35999.05029 * te) * degree;
    const double centre = (1.914602 - 0.004817 * te) * std::sin(m) + 0.019993 * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double sun = (280.46646 + 36000.76983 * te + centre) * degree;
    const double kappa = 20.49552 / 3600.0 * degree;

    const double da = (std::cos(eps) + std::sin(eps) * std::sin(a) * std::tan(d)) * dpsi - std::cos(a) * std::tan(d) * deps -
                      kappa * (std::cos(a) * std::cos(sun) * std::cos(eps) + std::sin(a) * std::sin(sun)) / std::cos(d);
    const double dd = std::sin(eps) * std::cos(a) * dpsi + std::sin(a) * deps -
                      kappa * (std::cos(sun) * std::cos(eps) * (std::tan(eps) * std::cos(d) - std::sin(a) * std::sin(d)) +
                               std::cos(a) * std::sin(d) * std::sin(sun));
    double ra = (a + da) / degree / 15.0;
    ra = std::fmod(ra + 48.0, 24.0);
    return {ra, (d + dd) / degree};
}

// Distance on the sky between two places, degrees (small separations).
double sky_distance(Place p, double ra_hours, double dec_degrees) {
    double dra = (p.ra_hours - ra_hours) * 15.0;
    if (dra > 180.0) dra -= 360.0;
    if (dra < -180.0) dra += 360.0;
    return std::hypot(dra * std::cos(dec_degrees * degree), p.dec_degrees - dec_degrees);
}

// Sirius at 1991 December 20 0h UT with Delta T 57.9 s: the worked example of
// the almanac gives the apparent place 6.747209 h, -16.704289 deg.
TEST(ApparentPlaceOfStar, SiriusOn1991December20) {
    TargetState state = start_up_target_state();
    begin_typed_target(state.target);
    state.target.ra_hours = 6.752477;
    state.target.dec_degrees = -16.716116;
    state.target.pm_ra = -3.86f;
    state.target.pm_dec = -120.5f;
    PrecessionAngles angles;
    const EquatorialPlace p = apparent_place_of_star(angles, state.target, j2000_jd, {2448610.5, 57.9, 0, 0});
    EXPECT_NEAR(p.right_ascension, 6.747209, 5e-7);
    EXPECT_NEAR(p.declination, -16.704289, 5e-7);
}

TEST(ApparentPlaceOfStar, TableStarsAgreeWithTheTextbookReduction) {
    struct Case { std::int32_t star; double jd; double delta_t; };
    const Case cases[] = {
        {18, 2448610.5, 57.9},  // Sirius, 1991 December 20
        {49, 2433282.5, 29.0},  // Vega, 1950 January 1
        {0, 2461192.5, 69.0},   // Polaris, 2026 June 1
        {38, 2461192.5, 69.0},  // Rigil Kentaurus, the largest motion of the table
    };
    for (const Case& c : cases) {
        TargetState state = start_up_target_state();
        make_table_star_target(state, c.star);
        PrecessionAngles angles;
        const EquatorialPlace p = apparent_place_of_star(angles, state.target, j2000_jd, {c.jd, c.delta_t, 0, 0});
        const Target& t = state.target;
        const Place reference = textbook_apparent_place(t.ra_hours, t.dec_degrees, t.pm_ra, t.pm_dec, c.jd, c.delta_t);
        EXPECT_LT(sky_distance(reference, p.right_ascension, p.declination), 0.5 * arcsecond) << "star " << c.star;
    }
}

// The horizon place by hand: sin h = sin phi sin dec + cos phi cos dec cos H,
// and the azimuth from north through east from its sine and cosine.
TEST(PlaceOfDate, HourAnglesAndHorizonFromTheRightSiderealTimes) {
    TargetState state = start_up_target_state();
    make_table_star_target(state, 49);
    const ObservingConditions air{0.0, 10.0, 1010.0};
    const double latitude = 34.0;
    // Apparent sidereal time 2 s of time away from the mean one, about the
    // largest equation of the equinoxes, to show which one each angle uses.
    const ReductionInstant instant{2461192.5, 69.0, 15.0 * 3600.0, 15.0 * 3600.0 + 1.1};
    const EquatorialPlace apparent{18.62, 38.79};
    HorizonCache cache;
    const TargetPlaceOfDate p = place_of_date(cache, state.target, apparent, instant, latitude, air);

    EXPECT_NEAR(p.apparent_hour_angle_hours, (15.0 * 3600.0 + 1.1) / 3600.0 - 18.62 + 24.0, 1e-12);
    EXPECT_NEAR(p.mean_hour_angle_hours, 15.0 - state.target.ra_hours + 24.0, 1e-12);

    const double h = p.apparent_hour_angle_hours * 15.0 * degree;
    const double dec = 38.79 * degree, phi = latitude * degree;
    const double sin_alt = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h);
    const double az = std::atan2(-std::cos(dec) * std::sin(h),
                                 std::sin(dec) * std::cos(phi) - std::cos(dec) * std::sin(phi) * std::cos(h));
    EXPECT_NEAR(p.altitude, std::asin(sin_alt) / degree, arcsecond / 100);
    EXPECT_NEAR(p.azimuth, std::fmod(az / degree + 360.0, 360.0), arcsecond / 100);
    EXPECT_EQ(p.apparent_altitude, correct_altitude(p.altitude, AltitudeSense::true_to_observed, air));
    EXPECT_GT(p.apparent_altitude, p.altitude);
}

TEST(PlaceOfDate, TheApparentRightAscensionIsReducedIntoTheDay) {
    TargetState state = start_up_target_state();
    HorizonCache cache;
    const TargetPlaceOfDate p = place_of_date(cache, state.target, {24.00001, 10.0}, {}, 0.0, {});
    EXPECT_NEAR(p.apparent_ra_hours, 0.00001, 1e-12);
}

}  // namespace
}  // namespace korvalis
