/*
 * Checks two pieces of spherical geometry against values that can be worked out by hand. The
 * separation tests take and expect degrees and pin down both branches, flat for tiny steps and
 * spherical beyond, plus the cache that carries a centre from call to call. The ecliptic tests
 * work in radians and cover known points, a round trip and the poles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/angular_separation.h"
#include "astro/ecliptic_equatorial.h"
#include "tolerances.h"

namespace korvalis {
namespace {

constexpr double milliradian_in_degrees = 0.001 * radians_to_degrees;

// The comparison is exact: an arccosine of a cosine rounded just below 1 would give a small
// nonzero angle.
TEST(AngularSeparation, OfAPointWithItselfIsZero) {
    EXPECT_EQ(angular_separation(123.4, -45.6, 123.4, -45.6), 0.0);
}

TEST(AngularSeparation, BelowTheThresholdIsTheFlatDistance) {
    const double dphi = 0.001 * radians_to_degrees;
    EXPECT_NEAR(angular_separation(10.0, 20.0, 10.0, 20.0 + dphi), milliradian_in_degrees,
                test::rounding);
    // At latitude 60 the true separation of a 0.001 rad step in longitude is
    // half of it; the flat branch deliberately has no cos(phi) factor.
    EXPECT_NEAR(angular_separation(10.0, 60.0, 10.0 + dphi, 60.0), milliradian_in_degrees,
                test::rounding);
}

// The longitude step of 0.002 rad shrinks to 0.001 rad at latitude 60, so a flat result would be
// twice the expected one and fail.
TEST(AngularSeparation, AboveTheThresholdIsSpherical) {
    const double dlambda = 0.002 * radians_to_degrees;
    // cos(60) * 0.002 rad, to the precision an arccosine keeps at this size.
    EXPECT_NEAR(angular_separation(10.0, 60.0, 10.0 + dlambda, 60.0), milliradian_in_degrees,
                1e-6);
    EXPECT_NEAR(angular_separation(0.0, 0.0, 90.0, 0.0), 90.0, 1e-9);
    // Longitude has no effect between the poles. Near 180 degrees a rounding of 1e-16 in the
    // cosine grows to almost 1e-6 degrees, hence the looser tolerance.
    EXPECT_NEAR(angular_separation(0.0, 90.0, 77.0, -90.0), 180.0, 1e-6);
}

TEST(AngularSeparation, ACachedCentreGivesTheSameAnswerAsAFreshOne) {
    SeparationCache cache;
    const double first = angular_separation(cache, 30.0, 40.0, 50.0, 10.0);
    EXPECT_TRUE(cache.filled);
    // A different centre must replace the cached one, not reuse its sines.
    const double moved = angular_separation(cache, -30.0, -40.0, 50.0, 10.0);
    EXPECT_DOUBLE_EQ(moved, angular_separation(-30.0, -40.0, 50.0, 10.0));
    // Going back to the first centre makes the cache replace its contents a second time.
    EXPECT_DOUBLE_EQ(angular_separation(cache, 30.0, 40.0, 50.0, 10.0), first);
    // Without this difference, stale sines could pass unnoticed.
    EXPECT_NE(first, moved);
}

TEST(EclipticEquatorial, SolsticePointsLandOnTheirHoursAndTheObliquity) {
    const double obliquity = 23.44 * degrees_to_radians;
    // At longitude 90 and latitude 0 the vector is (0, cos obliquity, sin obliquity), which gives
    // right ascension 90 and declination 23.44 degrees.
    const auto summer = ecliptic_equatorial_transform(90 * degrees_to_radians, 0, obliquity,
                                                      EclipticSense::ecliptic_to_equatorial);
    EXPECT_NEAR(summer.first * radians_to_degrees, 90.0, 1e-9);
    EXPECT_NEAR(summer.second, obliquity, 1e-12);
    const auto winter = ecliptic_equatorial_transform(270 * degrees_to_radians, 0, obliquity,
                                                      EclipticSense::ecliptic_to_equatorial);
    EXPECT_NEAR(winter.first * radians_to_degrees, 270.0, 1e-9);  // not -90
    EXPECT_NEAR(winter.second, -obliquity, 1e-12);
}

TEST(EclipticEquatorial, TheTwoSensesUndoEachOther) {
    const double obliquity = 0.4090928;
    const auto equatorial = ecliptic_equatorial_transform(
        1.2, 0.3, obliquity, EclipticSense::ecliptic_to_equatorial);
    const auto back = ecliptic_equatorial_transform(equatorial.first, equatorial.second,
                                                    obliquity,
                                                    EclipticSense::equatorial_to_ecliptic);
    EXPECT_NEAR(back.first, 1.2, 1e-12);
    EXPECT_NEAR(back.second, 0.3, 1e-12);
}

TEST(EclipticEquatorial, StaysFiniteAtTheEclipticPoles) {
    // The cosine of beta is about 6e-17 here, so the longitude of 0.7 hardly matters.
    for (double beta : {half_pi, -half_pi}) {
        const auto p = ecliptic_equatorial_transform(
            0.7, beta, 0.4090928, EclipticSense::ecliptic_to_equatorial);
        EXPECT_TRUE(std::isfinite(p.first));
        EXPECT_TRUE(std::isfinite(p.second));
        // The ecliptic pole sits at declination +-(90 - obliquity).
        EXPECT_NEAR(std::fabs(p.second), half_pi - 0.4090928, 1e-9);
    }
}

}  // namespace
}  // namespace korvalis
