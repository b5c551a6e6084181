#include <gtest/gtest.h>

#include "astro/altitude_correction.h"
#include "astro/horizon_transform.h"
#include "star_tolerances.h"
#include "stars/sky_position.h"

namespace korvalis {
namespace {

using star_test::arcsecond;

TEST(NearestTableStar, FindsTheStarAtThePointedPlace) {
    const StarTable& table = built_in_star_table();
    EXPECT_EQ(nearest_table_star(table, {15.0 * table[49].ra_hours, table[49].dec_degrees}), 49);
    EXPECT_EQ(nearest_table_star(table, {15.0 * 6.75, -16.0}), 18);   // beside Sirius
    EXPECT_EQ(nearest_table_star(table, {0.0, 90.0}), 0);             // the pole: Polaris
}

TEST(NearestTableStar, OfTwoStarsAtTheSameDistanceTheLowerNumberWins) {
    StarTable table = built_in_star_table();
    // Stars 20 and 30 placed one degree either side of the point, every other
    // star far away.
    for (NavigationalStar& star : table) star.dec_degrees = -80.0;
    table[30].ra_hours = 10.0;
    table[30].dec_degrees = 11.0;
    table[20].ra_hours = 10.0;
    table[20].dec_degrees = 9.0;
    EXPECT_EQ(nearest_table_star(table, {150.0, 10.0}), 20);
    table[20].dec_degrees = 9.5;  // and the nearer one wins whatever its number
    table[30].dec_degrees = 10.4;
    EXPECT_EQ(nearest_table_star(table, {150.0, 10.0}), 30);
}

// Pointing at a star: its altitude and azimuth, formed by hand from its hour
// angle with the horizon transform and refraction added, lead back to it.
TEST(SkyPointFromHorizon, UndoesRefractionAndTheHorizonFrame) {
    const ObservingConditions air{0.0, 10.0, 1010.0};
    const double latitude = 34.0;
    const double lmst_seconds = 20.0 * 3600.0;
    const double ra = 18.615647778, dec = 38.783658333;  // Vega
    HorizonCache cache;
    const HorizonPosition seen = horizon_from_hour_angle(cache, lmst_seconds / 3600.0 - ra, dec, latitude);
    const double observed = correct_altitude(seen.altitude, AltitudeSense::true_to_observed, air);
    ASSERT_GT(observed, seen.altitude);
    const SkyPoint point = sky_point_from_horizon(cache, observed, seen.azimuth, latitude, lmst_seconds, air);
    EXPECT_NEAR(point.ra_degrees, 15.0 * ra, arcsecond);
    EXPECT_NEAR(point.dec_degrees, dec, arcsecond);
}

TEST(SkyPointFromHorizon, TheMeridianSouthAtSeaLevelWithoutAir) {
    const ObservingConditions vacuum{0.0, 10.0, 0.0};  // no pressure, no refraction
    HorizonCache cache;
    // Due south at altitude 50 from latitude 40: on the meridian, dec 0.
    const SkyPoint point = sky_point_from_horizon(cache, 50.0, 180.0, 40.0, 6.0 * 3600.0, vacuum);
    EXPECT_NEAR(point.ra_degrees, 90.0, arcsecond);
    EXPECT_NEAR(point.dec_degrees, 0.0, arcsecond);
}

}  // namespace
}  // namespace korvalis
