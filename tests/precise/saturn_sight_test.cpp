// A running fix from three Saturn sights in 2046, built backwards from a
// ship's known position: the sextant altitudes are PyEphem's apparent
// altitudes there (tools/precise-reference/precise_reference.py sight), so
// the fix the reduction finds is only as good as the theory's Saturn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "astro/angles.h"
#include "navigation/sight_reduction.h"
#include "stars/star_table.h"
#include "stars/star_table_epoch.h"

namespace korvalis {
namespace {

struct SaturnSight {
    double ut_hours;
    double sextant_altitude;  // degrees, apparent (refraction for 10 C, 1010 hPa), eye at the sea
};

constexpr SaturnSight saturn_sights[] = {
#include "precise/reference_sight.inc"
};

// The ship lies still at 35.5 N, 40.25 W; 2046 March 14, 0h UT.
constexpr double true_latitude = 35.5, true_longitude = -40.25;
constexpr double day_2046_03_14 = 2468418.5;

double fix_error_nm(const PlaceTheory& theory) {
    NavigationState nav;
    nav.fix_jd = day_2046_03_14 + 7.0 / 24.0;
    // The dead-reckoning estimate the navigator starts from, 20 nm off.
    nav.fix_latitude = true_latitude + 0.2;
    nav.fix_longitude = true_longitude - 0.3;
    nav.course = 0;
    nav.speed_knots = 0;
    SightList sights{};
    int n = 0;
    for (const SaturnSight& s : saturn_sights) {
        Sight& sight = sights[static_cast<std::size_t>(n++)];
        sight.body = SightBody::saturn;
        sight.ut_hours = s.ut_hours;
        sight.sextant_altitude = s.sextant_altitude;
    }
    const ObservingConditions conditions{0.0, 10.0, 1010.0};
    const ReductionOutcome outcome =
        reduce_sights(nav, sights, built_in_star_table(), j2000_jd, conditions, theory);
    EXPECT_TRUE(outcome.settled);
    const double north = nav.fix_latitude - true_latitude;
    const double east = (nav.fix_longitude - true_longitude) * std::cos(true_latitude * degrees_to_radians);
    return 60.0 * std::hypot(north, east);
}

TEST(SaturnSight, TheFixFromSaturnIn2046IsWithinAFifthOfAMileWithThePreciseTheory) {
    const double precise = fix_error_nm(place_theory(Theory::precise));
    const double classic = fix_error_nm(place_theory(Theory::classic));
    std::printf("Saturn fix 2046: precise %.3f nm, classic %.3f nm off the true position\n", precise, classic);
    EXPECT_LT(precise, 0.2);
    EXPECT_GT(classic, 1.0) << "the classic Saturn is minutes of arc off in 2046";
}

}  // namespace
}  // namespace korvalis
