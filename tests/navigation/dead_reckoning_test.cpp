// Dead reckoning from the fix, the pole and date-line reductions, and the
// leg to the destination.
#include <cmath>
#include <gtest/gtest.h>

#include "navigation/dead_reckoning.h"
#include "navigation/destination_leg.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

// A Julian Date near 2.4 million carries time to about 4e-10 days.
constexpr double arc_tolerance = 1e-6;  // degrees
constexpr double fix_jd = 2448611.0;

NavigationState moving(double longitude, double latitude, double course, float knots) {
    NavigationState nav;
    nav.fix_jd = fix_jd;
    nav.fix_longitude = longitude;
    nav.fix_latitude = latitude;
    nav.course = course;
    nav.speed_knots = knots;
    return nav;
}

struct RunCase {
    const char* what;
    NavigationState nav;
    double hours;
    double longitude, latitude;
};

class DeadReckoningRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(DeadReckoningRun, EndsWhereTheRunLeadsAfterTheReductions) {
    const RunCase& c = GetParam();
    const GeoPosition at = dead_reckoning_position(c.nav, fix_jd + c.hours / 24.0);
    EXPECT_NEAR(at.latitude, c.latitude, arc_tolerance) << c.what;
    EXPECT_NEAR(at.longitude, c.longitude, arc_tolerance) << c.what;
}

NavigationState drifting_east() {
    NavigationState nav = moving(10.0, 60.0, 0.0, 0.0f);
    nav.drift_direction = 90.0;
    nav.drift_speed_knots = 1.0f;
    return nav;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DeadReckoningRun,
    ::testing::Values(
        RunCase{"north at 60 knots gains a degree of latitude an hour", moving(-30.0, 10.0, 0.0, 60.0f), 1.0, -30.0,
                11.0},
        RunCase{"east at 60 knots on the 60th parallel gains 2 degrees of longitude an hour",
                moving(5.0, 60.0, 90.0, 60.0f), 1.0, 7.0, 60.0},
        RunCase{"before the fix the run goes backwards", moving(5.0, 10.0, 0.0, 60.0f), -2.0, 5.0, 8.0},
        RunCase{"past the north pole the run comes down the opposite meridian", moving(20.0, 89.0, 0.0, 60.0f),
                2.0, -160.0, 89.0},
        // 20 knots for three hours (an eighth of a day) lands on 90 exactly.
        RunCase{"exactly at the pole the longitude already turns", moving(20.0, 89.0, 0.0, 20.0f), 3.0, -160.0,
                90.0},
        RunCase{"past the south pole likewise", moving(100.0, -89.5, 180.0, 60.0f), 1.0, -80.0, -89.5},
        RunCase{"east across the date line reappears in the west", moving(179.5, 0.0, 90.0, 60.0f), 1.0, -179.5,
                0.0},
        RunCase{"exactly -180 is shown as +180", moving(-179.0, 0.0, 270.0, 20.0f), 3.0, 180.0, 0.0},
        RunCase{"a current alone moves the position", drifting_east(), 3.0, 10.1, 60.0}),
    [](const auto& tested) { return testing::case_name(tested.param.what); });

TEST(LongitudeReduction, KeepsTheHalfOpenRangeAndNeverSpins) {
    EXPECT_EQ(reduce_longitude(-180.0), 180.0);
    EXPECT_EQ(reduce_longitude(180.0), 180.0);
    EXPECT_EQ(reduce_longitude(540.0), 180.0);
    EXPECT_DOUBLE_EQ(reduce_longitude(-190.0), 170.0);
    // A fix right on a pole divides by a cosine of about 6e-17: the
    // longitude is absurd but the reduction still returns at once.
    const double huge = reduce_longitude(1e18);
    EXPECT_GT(huge, -180.0);
    EXPECT_LE(huge, 180.0);
}

TEST(LongitudeReduction, AFixOnThePoleStillGivesAPositionInRange) {
    const GeoPosition at = dead_reckoning_position(moving(0.0, 90.0, 90.0, 10.0f), fix_jd + 5.0 / 24.0);
    EXPECT_GT(at.longitude, -180.0);
    EXPECT_LE(at.longitude, 180.0);
    EXPECT_LE(std::fabs(at.latitude), 90.0);
}

TEST(DestinationLeg, DistanceIsTheGreatCircleAndCourseThePlaneChartOne) {
    // A degree of latitude is 60 nm; due north is 0, due east 90.
    DestinationLeg north = destination_leg({-70.0, 40.0}, {-70.0, 41.0});
    EXPECT_NEAR(north.distance_nm, 60.0, 1e-6);
    EXPECT_NEAR(north.chart_course, 0.0, arc_tolerance);
    DestinationLeg east = destination_leg({0.0, 0.0}, {2.0, 0.0});
    EXPECT_NEAR(east.distance_nm, 120.0, 1e-6);
    EXPECT_NEAR(east.chart_course, 90.0, arc_tolerance);
    EXPECT_NEAR(destination_leg({0.0, 0.0}, {-1.0, 0.0}).chart_course, 270.0, arc_tolerance);
    // No latitude factor: equal differences of latitude and longitude at 60N
    // read as 45 degrees on the chart.
    EXPECT_NEAR(destination_leg({0.0, 60.0}, {1.0, 61.0}).chart_course, 45.0, arc_tolerance);
}

TEST(DestinationLeg, ACrossingOfTheDateLineIsSteeredTheShortWay) {
    const DestinationLeg leg = destination_leg({179.0, 0.0}, {-179.0, 0.0});
    EXPECT_NEAR(leg.chart_course, 90.0, arc_tolerance);
    EXPECT_NEAR(leg.distance_nm, 120.0, 1e-6);
}

}  // namespace
}  // namespace korvalis
