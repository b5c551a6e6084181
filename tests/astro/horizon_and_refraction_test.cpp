/*
 * Checks the conversion between hour angle and horizon coordinates, and the altitude correction
 * for refraction and dip. The conversions take a cache that keeps the latitude's sine and cosine,
 * so several tests reuse one cache across calls to show that it is filled at first use and
 * replaced when the latitude changes. The altitude tests pass their air and eye height with each
 * call and share nothing. Hour angles are in hours, all other angles in degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/altitude_correction.h"
#include "astro/horizon_transform.h"
#include "tolerances.h"

namespace korvalis {
namespace {

using test::five_decimals;

TEST(HorizonTransform, CheckValuesAtLatitude34) {
    // Worked values of the almanac: H = 2 h west and 22 h (east), dec 10.
    HorizonCache cache;
    const auto west = horizon_from_hour_angle(cache, 2.0, 10.0, 34.0);
    EXPECT_NEAR(west.azimuth, 235.93395, five_decimals);
    EXPECT_NEAR(west.altitude, 53.52949, five_decimals);
    // 22 h is 2 h east of the meridian, so the altitude repeats and the azimuth is mirrored: 360 -
    // 235.93395 = 124.06605.
    const auto east = horizon_from_hour_angle(cache, 22.0, 10.0, 34.0);
    EXPECT_NEAR(east.azimuth, 124.06605, five_decimals);
    EXPECT_NEAR(east.altitude, 53.52949, five_decimals);
}

TEST(HorizonTransform, FirstCallAtLatitudeZeroIsNotMistakenForACachedOne) {
    // A fresh cache holds latitude 0 with zero sine and cosine: it must not be
    // taken as filled.
    HorizonCache cache;
    // On the equator a body of declination 0 on the meridian is overhead; sine and cosine left at
    // zero would give altitude 0 instead of 90.
    const auto p = horizon_from_hour_angle(cache, 0.0, 0.0, 0.0);
    EXPECT_NEAR(p.altitude, 90.0, 1e-6);
    // 18 h is six hours before the meridian, where this body rises due east.
    const auto rising = horizon_from_hour_angle(cache, 18.0, 0.0, 0.0);
    EXPECT_NEAR(rising.azimuth, 90.0, 1e-6);
    EXPECT_NEAR(rising.altitude, 0.0, 1e-9);
}

TEST(HorizonTransform, ANewLatitudeReplacesTheCachedOne) {
    HorizonCache shared;
    horizon_from_hour_angle(shared, 2.0, 10.0, 34.0);
    const auto moved = horizon_from_hour_angle(shared, 2.0, 10.0, -20.0);
    HorizonCache fresh;
    const auto expected = horizon_from_hour_angle(fresh, 2.0, 10.0, -20.0);
    EXPECT_DOUBLE_EQ(moved.azimuth, expected.azimuth);
    EXPECT_DOUBLE_EQ(moved.altitude, expected.altitude);
    // With the sine and cosine of latitude 34 still in use the altitude would stay at 53.52949; at
    // -20 it is about 47.9.
    EXPECT_GT(std::fabs(moved.altitude - 53.52949), 1.0);
}

TEST(HorizonTransform, OnTheMeridianSouthOfTheZenithIsDueSouth) {
    HorizonCache cache;
    const auto p = horizon_from_hour_angle(cache, 0.0, -20.0, 40.0);
    // The arccosine is taken through an arctangent, which keeps about six
    // decimals of a degree right next to 180.
    EXPECT_NEAR(p.azimuth, 180.0, five_decimals);
    // The zenith distance on the meridian is latitude minus declination, 40 + 20 = 60, which
    // leaves an altitude of 30.
    EXPECT_NEAR(p.altitude, 30.0, 1e-9);
}

TEST(HorizonTransform, RoundTripReturnsHourAngleAndDeclination) {
    HorizonCache cache;
    struct Case { double hour_angle, declination, latitude; };
    const Case cases[] = {{2.0, 10.0, 34.0}, {22.0, 10.0, 34.0}, {7.5, -35.0, -33.9},
                          {13.25, 60.0, 51.5}, {0.5, 5.0, 0.0}};
    // Both directions share the cache while the latitude changes from row to row. Hour angles on
    // both sides of 12 h matter, because the altitude alone cannot tell east from west.
    for (const auto& c : cases) {
        const auto h = horizon_from_hour_angle(cache, c.hour_angle, c.declination, c.latitude);
        const auto e = hour_angle_from_horizon(cache, h.azimuth, h.altitude, c.latitude);
        EXPECT_NEAR(e.hour_angle, c.hour_angle, 1e-9) << c.latitude;
        EXPECT_NEAR(e.declination, c.declination, 1e-9) << c.latitude;
    }
}

TEST(HorizonTransform, AtTheZenithAndThePoleTheDirectionStaysDefined) {
    HorizonCache cache;
    // With the declination equal to the latitude the body is at the zenith, where no azimuth is
    // defined. Any value in range will do, and a NaN fails because its comparisons are false.
    const auto zenith = horizon_from_hour_angle(cache, 0.0, 34.0, 34.0);
    EXPECT_NEAR(zenith.altitude, 90.0, 1e-6);
    EXPECT_TRUE(zenith.azimuth >= 0.0 && zenith.azimuth < 360.0) << zenith.azimuth;
    // At latitude 90 the zenith is the celestial pole, so here it is the hour angle that has no
    // defined value.
    const auto pole = hour_angle_from_horizon(cache, 0.0, 90.0, 90.0);
    EXPECT_NEAR(pole.declination, 90.0, 1e-6);
    EXPECT_TRUE(pole.hour_angle >= 0.0 && pole.hour_angle < 24.0) << pole.hour_angle;
}

struct RefractionCase {
    double altitude;
    AltitudeSense sense;
    double elevation_m;
    double expected;
};

TEST(CorrectAltitude, CheckValuesAt10DegreesAnd1010Millibars) {
    // The dip is applied before the refraction is found. At 10 m it is 0.0293 * sqrt(10) =
    // 0.09265, so 45 becomes 45.09265, and the slightly smaller refraction there, 0.01608, gives
    // 45.10873.
    const RefractionCase cases[] = {
        {45.0, AltitudeSense::true_to_observed, 0.0, 45.01613},
        {45.0, AltitudeSense::observed_to_true, 0.0, 44.98387},
        {0.0, AltitudeSense::true_to_observed, 0.0, 0.56888},
        {45.0, AltitudeSense::true_to_observed, 10.0, 45.10873},
        {45.0, AltitudeSense::observed_to_true, 10.0, 44.89116},
        // Below -0.087 rad after the dip: no refraction, only the dip.
        {-6.0, AltitudeSense::true_to_observed, 0.0, -6.0},
        {-6.0, AltitudeSense::observed_to_true, 10.0, -6.0 - 0.0293 * std::sqrt(10.0)},
        // Exactly 15 degrees lies below the 0.2617994 rad switch: low formula.
        {15.0, AltitudeSense::true_to_observed, 0.0, 15.059237},
        // Just above the switch the tangent formula takes over.
        {15.00001, AltitudeSense::true_to_observed, 0.0, 15.060213},
    };
    for (const auto& c : cases) {
        const ObservingConditions air{c.elevation_m, 10.0, 1010.0};
        EXPECT_NEAR(correct_altitude(c.altitude, c.sense, air), c.expected, five_decimals)
            << c.altitude << " sense " << static_cast<int>(c.sense) << " at " << c.elevation_m;
    }
}

TEST(CorrectAltitude, AnEyeBelowSeaLevelHasNoDip) {
    const ObservingConditions below{-28.0, 10.0, 1010.0};
    const ObservingConditions sea{0.0, 10.0, 1010.0};
    // The dip grows with the square root of the height, which would be NaN for -28, so a negative
    // height must count as zero.
    EXPECT_EQ(horizon_dip_degrees(-28.0), 0.0);
    EXPECT_DOUBLE_EQ(correct_altitude(45.0, AltitudeSense::true_to_observed, below),
                     correct_altitude(45.0, AltitudeSense::true_to_observed, sea));
}

TEST(CorrectAltitude, RefractionGrowsWithPressureAndShrinksWithWarmth) {
    const double cold_dense =
        correct_altitude(10.0, AltitudeSense::true_to_observed, {0.0, -10.0, 1040.0});
    const double warm_thin =
        correct_altitude(10.0, AltitudeSense::true_to_observed, {0.0, 35.0, 980.0});
    EXPECT_GT(cold_dense, warm_thin);
    // Refraction lifts the observed altitude above the true one, so even thin warm air must give
    // more than 10.
    EXPECT_GT(warm_thin, 10.0);
}

}  // namespace
}  // namespace korvalis
