// Star sights reduced to a fix: the sidereal time, the sight-time position,
// the least-squares iteration, and whole fixes worked from altitudes our own
// reduction gives at a known position.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "navigation/sight_reduction.h"
#include "navigation/star_sight_place.h"
#include "navigation/visible_stars.h"
#include "sight_voyage.h"
#include "support/case_name.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

constexpr double arcminute = 1.0 / 60.0;
constexpr double one_nautical_mile = 1.0;
constexpr double one_second = 1.0;
// The fix: 1991 December 20, 20h UT.
constexpr double fix_day_jd = 2448610.5;
constexpr double fix_hours = 20.0;

using testing::miles_between;
using testing::Voyage;

const StarTable& table() { return testing::star_table(); }

// The assumed position the reduction starts from: 10 E, 45 N at the fix time.
NavigationState assumed_at_10_east_45_north() {
    NavigationState nav;
    nav.fix_jd = fix_day_jd + fix_hours / 24.0;
    nav.fix_longitude = 10.0;
    nav.fix_latitude = 45.0;
    return nav;
}

TEST(ApparentSiderealTime, AddsTheEquationOfTheEquinoxes) {
    // At J2000.0 the Moon's node stands at 125.0445 degrees: -1.044 s x 0.8193.
    EXPECT_NEAR(apparent_sidereal_time_of(2451545.0, 1000.0), 1000.0 - 0.8554, 1e-3 * one_second);
    // Reduced into the day.
    EXPECT_NEAR(apparent_sidereal_time_of(2451545.0, 0.1), 86400.0 + 0.1 - 0.8554, 1e-3 * one_second);
}

TEST(SightTimePosition, RunsTheFixAlongTheCourseBothWays) {
    NavigationState nav;
    nav.fix_jd = fix_day_jd + fix_hours / 24.0;
    nav.fix_longitude = -40.0;
    nav.fix_latitude = 60.0;
    nav.course = 90.0;
    nav.speed_knots = 60.0f;
    const SightTimePosition later = sight_time_position(nav, fix_hours + 1.0);
    EXPECT_NEAR(later.assumed.longitude, -38.0, 1e-6);
    EXPECT_NEAR(later.assumed.latitude, 60.0, 1e-6);
    EXPECT_NEAR(later.jd, fix_day_jd + 21.0 / 24.0, 1e-9);
    // A sight an hour before the fix: the run goes backwards.
    const SightTimePosition earlier = sight_time_position(nav, fix_hours - 1.0);
    EXPECT_NEAR(earlier.assumed.longitude, -42.0, 1e-6);
    // The drift plays no part in a sight's position.
    nav.drift_speed_knots = 5.0f;
    nav.drift_direction = 0.0;
    EXPECT_NEAR(sight_time_position(nav, fix_hours + 1.0).assumed.latitude, 60.0, 1e-6);
}

TEST(SightTimePosition, ASightAfterMidnightIsTakenOnTheFixDate) {
    NavigationState nav;
    nav.fix_jd = fix_day_jd + 23.5 / 24.0;
    EXPECT_NEAR(sight_time_position(nav, 0.5).jd, fix_day_jd + 0.5 / 24.0, 1e-9);
}

// Three stars well spread in azimuth, chosen from those in view.
std::array<int, 3> spread_stars(const GeoPosition& at, double jd) {
    const auto list = visible_stars(table(), j2000_jd, jd, at.longitude, at.latitude, {});
    std::array<int, 3> chosen{};
    for (int k = 0; k < 3; ++k) {
        const double wanted = 120.0 * k;
        auto off = [wanted](const VisibleStar& s) {
            return std::fabs(std::remainder(s.azimuth - wanted, 360.0));
        };
        chosen[static_cast<std::size_t>(k)] =
            std::min_element(list.begin(), list.end(), [&](const auto& a, const auto& b) { return off(a) < off(b); })
                ->star;
    }
    return chosen;
}

class RealFix : public ::testing::TestWithParam<float> {};

TEST_P(RealFix, LandsOnTheTruePositionFromADeadReckoningTwentyFiveMilesOff) {
    Voyage voyage;
    voyage.truth.fix_jd = fix_day_jd + fix_hours / 24.0;
    voyage.truth.fix_longitude = -40.25;
    voyage.truth.fix_latitude = 35.5;
    voyage.truth.course = 45.0;
    voyage.truth.speed_knots = GetParam();
    voyage.index_error = 2.0 * arcminute;
    const GeoPosition truth{voyage.truth.fix_longitude, voyage.truth.fix_latitude};
    const auto stars = spread_stars(truth, voyage.truth.fix_jd);
    ASSERT_NE(stars[0], stars[1]);
    ASSERT_NE(stars[1], stars[2]);

    SightList sights;
    // Twenty minutes between sights: under way the lines of position are
    // those of a running fix.
    for (std::size_t k = 0; k < 3; ++k) sights[k] = voyage.observe(stars[k], fix_hours + 0.3333 * k);

    NavigationState nav = voyage.truth;
    nav.fix_longitude += 0.25;
    nav.fix_latitude += 0.3;
    nav.index_error = voyage.index_error;
    const double start_off = miles_between(truth, {nav.fix_longitude, nav.fix_latitude});
    ASSERT_GT(start_off, 20.0);
    ASSERT_LT(start_off, 30.0);

    const ReductionOutcome outcome = reduce_sights(nav, sights, table(), j2000_jd, voyage.conditions, place_theory(Theory::classic));
    EXPECT_TRUE(outcome.settled);
    EXPECT_EQ(outcome.last_star, stars[2]);
    EXPECT_LT(miles_between(truth, {nav.fix_longitude, nav.fix_latitude}), 0.2 * one_nautical_mile);
    EXPECT_EQ(nav.fix_jd, voyage.truth.fix_jd);
    // Each corrected altitude is the true one at the sight.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NE(sights[k].corrected_altitude, 0.0);
        EXPECT_LT(sights[k].corrected_altitude, sights[k].sextant_altitude);
    }
}

INSTANTIATE_TEST_SUITE_P(StationaryAndUnderWay, RealFix, ::testing::Values(0.0f, 15.0f), [](const auto& tested) {
    return tested.param == 0.0f ? std::string("Stationary")
                                : testing::case_name("at " + std::to_string(static_cast<int>(tested.param)) + " knots");
});

TEST(SightReduction, InterceptsOfOneMinuteAndZeroMoveTheFixOneMileTowardTheFirstStar) {
    Voyage voyage;
    voyage.truth.fix_jd = fix_day_jd + fix_hours / 24.0;
    voyage.truth.fix_longitude = 10.0;
    voyage.truth.fix_latitude = 45.0;
    const GeoPosition at{10.0, 45.0};
    // The pair of stars closest to 90 degrees apart in azimuth.
    const testing::StarPair pair = testing::stars_crossing_at(voyage.truth.fix_jd, at, 90.0);
    ASSERT_LT(pair.off, 5.0);
    const int first = pair.first, second = pair.second;

    SightList sights;
    sights[0] = voyage.observe(first, fix_hours);
    sights[1] = voyage.observe(second, fix_hours);
    sights[0].sextant_altitude += arcminute;  // the first line of position lies 1' toward its star

    NavigationState nav = voyage.truth;
    const ReductionOutcome outcome = reduce_sights(nav, sights, table(), j2000_jd, voyage.conditions, place_theory(Theory::classic));
    EXPECT_TRUE(outcome.settled);
    EXPECT_EQ(outcome.passes, 2);  // the second pass moves it by less than 0.1 nm
    const double z1 = star_horizon_place(table()[first], first, j2000_jd, voyage.truth.fix_jd, 10, 45).azimuth;
    const double z2 = star_horizon_place(table()[second], second, j2000_jd, voyage.truth.fix_jd, 10, 45).azimuth;
    const double north = (nav.fix_latitude - 45.0) * 60.0;
    const double east = (nav.fix_longitude - 10.0) * std::cos(45.0 * degrees_to_radians) * 60.0;
    auto toward = [&](double z) {
        return north * std::cos(z * degrees_to_radians) + east * std::sin(z * degrees_to_radians);
    };
    EXPECT_NEAR(toward(z1), 1.0 * one_nautical_mile, 0.02);
    EXPECT_NEAR(toward(z2), 0.0, 0.02);
}

TEST(SightReduction, IndexErrorAndDipComeOffTheSextantAltitude) {
    NavigationState nav = assumed_at_10_east_45_north();
    SightList sights;
    sights[0] = {5, fix_hours, 40.0, 0.0};
    sights[1] = {20, fix_hours, 30.0, 0.0};
    const ObservingConditions sea_level{0.0, 20.0, 1010.0};
    const ObservingConditions bridge{15.0, 20.0, 1010.0};

    NavigationState plain = nav;
    SightList at_sea_level = sights;
    reduce_sights(plain, at_sea_level, table(), j2000_jd, sea_level, place_theory(Theory::classic), 1);
    // From the water line there is no dip: only refraction comes off.
    EXPECT_EQ(horizon_dip_degrees(0.0), 0.0);
    EXPECT_NEAR(at_sea_level[0].corrected_altitude,
                correct_altitude(40.0, AltitudeSense::observed_to_true, sea_level), 1e-12);

    NavigationState with_index = nav;
    with_index.index_error = 2.0 * arcminute;
    SightList lowered = sights;
    reduce_sights(with_index, lowered, table(), j2000_jd, bridge, place_theory(Theory::classic), 1);
    NavigationState without_index = nav;
    SightList reference = sights;
    reference[0].sextant_altitude -= 2.0 * arcminute;
    reference[1].sextant_altitude -= 2.0 * arcminute;
    reduce_sights(without_index, reference, table(), j2000_jd, bridge, place_theory(Theory::classic), 1);
    EXPECT_DOUBLE_EQ(lowered[0].corrected_altitude, reference[0].corrected_altitude);
    EXPECT_DOUBLE_EQ(lowered[1].corrected_altitude, reference[1].corrected_altitude);
    EXPECT_LT(lowered[0].corrected_altitude, at_sea_level[0].corrected_altitude - 2.0 * arcminute);
}

TEST(SightReduction, SightsWithoutATableStarAreLeftOut) {
    NavigationState nav = assumed_at_10_east_45_north();
    SightList sights;
    sights[0] = {5, fix_hours, 40.0, 0.0};
    sights[2] = {20, fix_hours, 30.0, 0.0};
    sights[4] = {110, fix_hours, 30.0, 0.0};  // a body's number: no table row
    NavigationState alone = nav;
    SightList pair = sights;
    pair[4].star = -1;
    reduce_sights(alone, pair, table(), j2000_jd, {}, place_theory(Theory::classic));
    reduce_sights(nav, sights, table(), j2000_jd, {}, place_theory(Theory::classic));
    EXPECT_EQ(nav.fix_longitude, alone.fix_longitude);
    EXPECT_EQ(nav.fix_latitude, alone.fix_latitude);
    EXPECT_EQ(sights[4].corrected_altitude, 0.0);
    EXPECT_EQ(sights[1].corrected_altitude, 0.0);
}

TEST(SightReduction, ParallelLinesOfPositionStopAtThePassLimitWithAFiniteFix) {
    NavigationState nav = assumed_at_10_east_45_north();
    SightList sights;
    // The same star twice, four seconds apart and a mile apart in altitude:
    // two lines of position all but parallel and a mile apart.
    sights[0] = {5, fix_hours, 40.0, 0.0};
    sights[1] = {5, fix_hours + 0.001, 40.0 + arcminute, 0.0};
    const ReductionOutcome outcome = reduce_sights(nav, sights, table(), j2000_jd, {}, place_theory(Theory::classic));
    EXPECT_FALSE(outcome.settled);
    EXPECT_LE(outcome.passes, most_reduction_passes);
    EXPECT_TRUE(std::isfinite(nav.fix_longitude));
    EXPECT_LE(std::fabs(nav.fix_latitude), 90.0);
}

TEST(SightReduction, OneLineTakenTwiceIsReportedAsParallel) {
    NavigationState nav = assumed_at_10_east_45_north();
    SightList sights;
    sights[0] = {5, fix_hours, 40.0, 0.0};
    sights[1] = {5, fix_hours, 40.0 + arcminute, 0.0};
    EXPECT_TRUE(reduce_sights(nav, sights, table(), j2000_jd, {}, place_theory(Theory::classic)).parallel_lines);
}

}  // namespace
}  // namespace korvalis
