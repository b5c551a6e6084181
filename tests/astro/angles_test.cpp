/*
 * Checks the angle reductions, the epoch conversions, the clamped inverse sine and cosine, and the
 * arctangent over the full circle. Most tests run a small table of inputs against known values;
 * the others compare with the standard library or send a value through a conversion and back. No
 * state passes from one test to the next. Rounding effects at the ends of a range have tests of
 * their own, with exact comparisons where the last bit matters.
 */
#include "astro/angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/epochs.h"
#include "tolerances.h"

namespace korvalis {
namespace {

using test::rounding;

// The reduction is held as a function pointer, so one table can cover hours, degrees and radians.
struct ReductionCase {
    double (*normalize)(double);
    double input;
    double expected;
};

TEST(Normalization, ReducesIntoThePrincipalRange) {
    const ReductionCase cases[] = {
        {normalize_hours, -0.5, 23.5},     {normalize_hours, 24.0, 0.0},
        {normalize_hours, -24.0, 0.0},     {normalize_hours, 49.25, 1.25},
        {normalize_degrees, -720.5, 359.5}, {normalize_degrees, 725.0, 5.0},
        {normalize_degrees, 360.0, 0.0},   {normalize_degrees, -1e-9, 360.0 - 1e-9},
        {normalize_radians, -1.0, two_pi - 1.0}, {normalize_radians, two_pi, 0.0},
        {normalize_radians, 3 * two_pi + 0.5, 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.normalize(c.input), c.expected, rounding) << "input " << c.input;
    }
}

TEST(Normalization, ATinyNegativeAngleMayComeBackAsTheFullPeriod) {
    // -1e-300 + 360 rounds to 360 exactly; the reduction leaves it there.
    EXPECT_EQ(normalize_degrees(-1e-300), 360.0);
}

TEST(Normalization, UsesTheCircleAsWritten) {
    // The circle is 6.28318530717958, a little short of the true 2 pi.
    EXPECT_DOUBLE_EQ(normalize_radians(6.28318530717958), 0.0);
    // 2 * M_PI exceeds the written circle by about 6e-15, so a small positive remainder is left
    // instead of zero.
    EXPECT_GT(normalize_radians(2 * M_PI), 0.0);
}

TEST(Epochs, ConvertAtTheirDefiningInstants) {
    EXPECT_NEAR(besselian_epoch_from_jd(2415020.31352), 1900.0, rounding);
    EXPECT_NEAR(julian_epoch_from_jd(2451545.0), 2000.0, rounding);
    EXPECT_NEAR(jd_from_julian_epoch(2000.0), 2451545.0, rounding);
    // The expected date is itself given to four decimals, so a tighter tolerance would test its
    // rounding.
    EXPECT_NEAR(jd_from_besselian_epoch(1950.0), 2433282.4235, test::four_decimals);
}

TEST(Epochs, InversesReturnTheirInput) {
    // The dates run from 1800 to 2100; the 1e-6 day allowed below is about 0.09 seconds.
    for (double jd : {2378497.0, 2433282.4235, 2451545.0, 2488070.0}) {
        EXPECT_NEAR(jd_from_besselian_epoch(besselian_epoch_from_jd(jd)), jd, 1e-6);
        EXPECT_NEAR(jd_from_julian_epoch(julian_epoch_from_jd(jd)), jd, 1e-6);
    }
}

TEST(Epochs, OnlyTheLetterBIsBesselian) {
    EXPECT_TRUE(is_besselian_kind("B"));
    EXPECT_FALSE(is_besselian_kind("J"));
    EXPECT_FALSE(is_besselian_kind("X"));
    EXPECT_FALSE(is_besselian_kind("b"));
    EXPECT_FALSE(is_besselian_kind(""));
}

TEST(SafeTrigonometry, SaturatesOutsideTheDomain) {
    EXPECT_NEAR(safe_arcsin(1.0), half_pi, rounding);
    // The library's asin gives NaN for 1.5; the clamped one must give the same result as for 1.
    EXPECT_NEAR(safe_arcsin(1.5), half_pi, rounding);
    EXPECT_NEAR(safe_arcsin(-2.0), -half_pi, rounding);
    EXPECT_NEAR(safe_arccos(1.0), 0.0, rounding);
    EXPECT_NEAR(safe_arccos(-3.0), pi, rounding);
}

TEST(SafeTrigonometry, AgreesWithTheLibraryInsideTheDomain) {
    for (double x : {-0.999, -0.5, 0.0, 0.25, 0.9}) {
        EXPECT_NEAR(safe_arcsin(x), std::asin(x), rounding) << x;
        EXPECT_NEAR(safe_arccos(x), std::acos(x), rounding) << x;
    }
}

TEST(FullCircleArctan, CoversEveryQuadrantAndTheVertical) {
    struct Case { double y, x, expected; };
    // Away from the vertical the results lie between 0 and 2 pi, unlike atan2: y = -1, x = 1 gives
    // 7 pi / 4, not -pi / 4.
    const Case cases[] = {
        {-1, 0, -half_pi},  // downward stays negative: callers reduce it
        {1, 0, half_pi},
        {0, 0, 0},
        {1, -1, 3 * pi / 4},
        {-1, 1, 7 * pi / 4},
        {1, 1, pi / 4},
        {-1, -1, 5 * pi / 4},
        {0, -1, pi},
        {5, 1e-21, half_pi},  // within the floor counts as vertical
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(full_circle_arctan(c.y, c.x), c.expected, 1e-13) << c.y << "," << c.x;
    }
}

}  // namespace
}  // namespace korvalis
