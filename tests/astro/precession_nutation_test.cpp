#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/apparent_place.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/precession.h"
#include "astro/sun_of_date.h"
#include "tolerances.h"

namespace korvalis {
namespace {

using test::five_decimals;
using test::six_decimals;

constexpr double j2000 = 2451545.0;
constexpr double j2100 = 2488070.0;
constexpr double date_1991_december_20 = 2448610.5;

TEST(MeanObliquity, AtJ2000AndACenturyLater) {
    EXPECT_NEAR(mean_obliquity(0.0), 23.4392911111111, test::rounding);
    EXPECT_NEAR(mean_obliquity(1.0), 23.4262873, test::seven_decimals);
}

TEST(Precess, EqualEpochsReturnTheInputWhateverTheProperMotion) {
    PrecessionAngles angles;
    const EquatorialPlace place{6.752477, -16.716116};
    const auto same = precess(angles, j2000, place, {-3.86, -120.5}, j2000);
    EXPECT_EQ(same.right_ascension, place.right_ascension);
    EXPECT_EQ(same.declination, place.declination);
    EXPECT_EQ(angles.jd_from, 0.0);  // the angles were not touched
    EXPECT_EQ(angles.jd_to, 0.0);
}

TEST(Precess, TheEquinoxPointOverACentury) {
    PrecessionAngles angles;
    const auto p = precess(angles, j2000, {0.0, 0.0}, {}, j2100);
    EXPECT_NEAR(p.right_ascension, 0.08544, five_decimals);
    EXPECT_NEAR(p.declination, 0.55659, five_decimals);
    EXPECT_EQ(angles.jd_from, j2000);
    EXPECT_EQ(angles.jd_to, j2100);
}

TEST(Precess, ProperMotionIsAppliedBeforeTheRotation) {
    // One second of time per century over one century: 1/3600 hour, on top of
    // the precession of the same point without motion.
    PrecessionAngles angles;
    const auto still = precess(angles, j2000, {3.0, 20.0}, {}, j2100);
    const auto moving = precess(angles, j2000, {3.0 + 1.0 / 3600, 20.0}, {}, j2100);
    const auto with_motion = precess(angles, j2000, {3.0, 20.0}, {1.0, 0.0}, j2100);
    EXPECT_NEAR(with_motion.right_ascension, moving.right_ascension, 1e-12);
    EXPECT_NEAR(with_motion.declination, moving.declination, 1e-12);
    EXPECT_GT(with_motion.right_ascension, still.right_ascension);
}

TEST(Precess, AnotherPairReplacesTheCachedAngles) {
    PrecessionAngles angles;
    precess(angles, j2000, {0.0, 0.0}, {}, j2100);
    const auto back = precess(angles, j2100, {0.08544, 0.55659}, {}, j2000);
    EXPECT_EQ(angles.jd_from, j2100);
    EXPECT_EQ(angles.jd_to, j2000);
    // Precessing back undoes the first precession.
    EXPECT_NEAR(std::fmod(back.right_ascension + 12.0, 24.0) - 12.0, 0.0, 1e-4);
    EXPECT_NEAR(back.declination, 0.0, 1e-4);
}

// Sirius from J2000.0 back to 1991 December 20, then its apparent place:
// worked example of the almanac (Delta T 57.9 s).
TEST(Precess, SiriusBackTo1991December20AndItsApparentPlace) {
    PrecessionAngles angles;
    const auto mean =
        precess(angles, j2000, {6.752477, -16.716116}, {-3.86, -120.5}, date_1991_december_20);
    EXPECT_NEAR(mean.right_ascension, 6.746579, six_decimals);
    EXPECT_NEAR(mean.declination, -16.704705, six_decimals);
    const auto apparent = apparent_place(date_1991_december_20, 57.9, mean);
    EXPECT_NEAR(apparent.right_ascension, 6.747209, six_decimals);
    EXPECT_NEAR(apparent.declination, -16.704289, six_decimals);
}

TEST(ApparentPlace, LeavesTheRightAscensionUnreducedNear24Hours) {
    const auto p = apparent_place(j2000, 64.0, {23.9999, 10.0});
    // Nutation and aberration move it by seconds of time, not by a day.
    EXPECT_NEAR(p.right_ascension, 23.9999, 0.01);
}

TEST(Nutation, AtTheStartOf2000) {
    // Worked values: -13.96" and -5.76".
    const Nutation n = nutation(sun_of_date(1.0), 1.0);
    EXPECT_NEAR(n.in_longitude, -0.003877, six_decimals);
    EXPECT_NEAR(n.in_obliquity, -0.001601, six_decimals);
}

// The Moon's places take the nutation from the mean elements alone: the
// same numbers to the last bit as from the whole Sun of date, or the times
// of rising and setting would move.
TEST(Nutation, FromTheMeanElementsAloneIsTheSameToTheBit) {
    for (double t1900 = -1.0; t1900 <= 3.0; t1900 += 0.000731) {
        const Nutation from_sun = nutation(sun_of_date(t1900), t1900);
        const Nutation alone = nutation_of_date(t1900);
        ASSERT_EQ(alone.in_longitude, from_sun.in_longitude) << t1900;
        ASSERT_EQ(alone.in_obliquity, from_sun.in_obliquity) << t1900;
    }
}

TEST(Nutation, StaysWithinItsBoundsFrom1900To2100) {
    double largest_psi = 0, largest_eps = 0;
    for (double t1900 = 0.0; t1900 <= 2.0; t1900 += 0.0005) {  // about every 18 days
        const Nutation n = nutation(sun_of_date(t1900), t1900);
        largest_psi = std::max(largest_psi, std::fabs(n.in_longitude));
        largest_eps = std::max(largest_eps, std::fabs(n.in_obliquity));
    }
    EXPECT_LT(largest_psi, 0.0053);
    EXPECT_LT(largest_eps, 0.0028);
    // The main term alone reaches 17": the sweep has seen it.
    EXPECT_GT(largest_psi, 0.0045);
    EXPECT_GT(largest_eps, 0.0024);
}

}  // namespace
}  // namespace korvalis
