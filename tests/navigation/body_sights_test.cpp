// Fixes from sights of the Sun, the Moon and the planets, worked backwards
// from a known track: each body's place is the program's own, its sextant
// altitude the true one with the corrections worked in reverse.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "navigation/sight_body.h"
#include "navigation/visible_stars.h"
#include "sight_voyage.h"

namespace korvalis {
namespace {

using testing::miles_between;
using testing::Voyage;

constexpr double arcminute = 1.0 / 60.0;
constexpr double fix_accuracy_nm = 0.2;
// 2024 December 10, 0h UT.
constexpr double day_jd = 2460654.5;

// Off the Azores, making 10 knots east; the fix is taken at `fix_hours` UT.
Voyage atlantic_voyage(double fix_hours, float knots = 10.0f) {
    Voyage voyage;
    voyage.truth.fix_jd = day_jd + fix_hours / 24.0;
    voyage.truth.fix_longitude = -30.0;
    voyage.truth.fix_latitude = 40.0;
    voyage.truth.course = 90.0;
    voyage.truth.speed_knots = knots;
    voyage.index_error = -1.5 * arcminute;
    return voyage;
}

// The dead reckoning the navigator starts from: some twenty miles out.
NavigationState dead_reckoning_of(const Voyage& voyage) {
    NavigationState nav = voyage.truth;
    nav.fix_longitude += 0.3;
    nav.fix_latitude -= 0.2;
    nav.index_error = voyage.index_error;
    return nav;
}

struct Reduced {
    GeoPosition fix;
    ReductionOutcome outcome;
};

Reduced reduce(const Voyage& voyage, SightList& sights) {
    NavigationState nav = dead_reckoning_of(voyage);
    EXPECT_GT(miles_between(voyage.true_fix(), {nav.fix_longitude, nav.fix_latitude}), 15.0);
    const ReductionOutcome outcome =
        reduce_sights(nav, sights, testing::star_table(), j2000_jd, voyage.conditions, place_theory(Theory::classic));
    return {{nav.fix_longitude, nav.fix_latitude}, outcome};
}

// The table star in view nearest the azimuth wanted.
int star_toward(const Voyage& voyage, double hours, double azimuth) {
    const SightTimePosition at = sight_time_position(voyage.truth, hours);
    const auto list =
        visible_stars(testing::star_table(), j2000_jd, at.jd, at.assumed.longitude, at.assumed.latitude, {});
    auto off = [azimuth](const VisibleStar& s) { return std::fabs(std::remainder(s.azimuth - azimuth, 360.0)); };
    return std::min_element(list.begin(), list.end(), [&](const auto& a, const auto& b) { return off(a) < off(b); })
        ->star;
}

TEST(BodySights, MorningAndAfternoonSunWithTheRunBetweenFixTheShip) {
    const Voyage voyage = atlantic_voyage(17.0);
    // Three hours either side of noon at 30 W, sixty miles of run apart.
    ASSERT_GT(voyage.sky_of(SightBody::sun, 11.0).altitude, 10.0);
    ASSERT_GT(voyage.sky_of(SightBody::sun, 17.0).altitude, 10.0);
    SightList sights;
    sights[0] = voyage.observe(SightBody::sun, 11.0, Limb::lower);
    sights[1] = voyage.observe(SightBody::sun, 17.0, Limb::lower);
    const Reduced reduced = reduce(voyage, sights);
    EXPECT_TRUE(reduced.outcome.settled);
    EXPECT_LT(miles_between(voyage.true_fix(), reduced.fix), fix_accuracy_nm);
    // The lower limb lies a semi-diameter (16') below the centre: the Sun's
    // corrected altitude stands that far above a star's at the same reading.
    const double as_a_star = correct_altitude(sights[0].sextant_altitude - voyage.index_error,
                                              AltitudeSense::observed_to_true, voyage.conditions);
    EXPECT_NEAR(sights[0].corrected_altitude - as_a_star, 16.2 * arcminute, 0.2 * arcminute);
    EXPECT_EQ(reduced.outcome.last_star, -1);  // no star: the Target stays
}

TEST(BodySights, TheMoonsUpperLimbWithTheSunAndTheParallaxThatMatters) {
    const Voyage voyage = atlantic_voyage(17.0);
    ASSERT_GT(voyage.sky_of(SightBody::moon, 17.0).altitude, 15.0);
    SightList sights;
    sights[0] = voyage.observe(SightBody::sun, 15.0, Limb::lower);
    sights[1] = voyage.observe(SightBody::moon, 17.0, Limb::upper);
    SightList without_parallax = sights;
    const Reduced reduced = reduce(voyage, sights);
    EXPECT_TRUE(reduced.outcome.settled);
    EXPECT_LT(miles_between(voyage.true_fix(), reduced.fix), fix_accuracy_nm);

    // A sextant altitude that left the Moon's parallax out (the Moon seen as
    // from the Earth's centre) puts the fix tens of miles away.
    without_parallax[1] = voyage.observe(SightBody::moon, 17.0, Limb::upper, false);
    EXPECT_GT(miles_between(voyage.true_fix(), reduce(voyage, without_parallax).fix), 20.0);
}

TEST(BodySights, VenusJupiterAndSaturnAtDusk) {
    const Voyage voyage = atlantic_voyage(20.0);
    for (const SightBody planet : {SightBody::venus, SightBody::jupiter, SightBody::saturn})
        ASSERT_GT(voyage.sky_of(planet, 20.0).altitude, 8.0) << sight_body_name(planet);
    SightList sights;
    sights[0] = voyage.observe(SightBody::venus, 19.8);
    sights[1] = voyage.observe(SightBody::jupiter, 19.9);
    sights[2] = voyage.observe(SightBody::saturn, 20.0);
    const Reduced reduced = reduce(voyage, sights);
    EXPECT_TRUE(reduced.outcome.settled);
    EXPECT_LT(miles_between(voyage.true_fix(), reduced.fix), fix_accuracy_nm);
    // A planet's limb is no question: one asked for counts as the centre.
    SightList with_limb = sights;
    with_limb[0].limb = Limb::upper;
    EXPECT_LT(miles_between(voyage.true_fix(), reduce(voyage, with_limb).fix), fix_accuracy_nm);
}

TEST(BodySights, MarsTooGivesItsLine) {
    const Voyage voyage = atlantic_voyage(23.0, 0.0f);
    ASSERT_GT(voyage.sky_of(SightBody::mars, 23.0).altitude, 10.0);
    SightList sights;
    sights[0] = voyage.observe(SightBody::mars, 23.0);
    sights[1] = voyage.observe(star_toward(voyage, 23.0, voyage.sky_of(SightBody::mars, 23.0).azimuth + 90), 23.0);
    EXPECT_LT(miles_between(voyage.true_fix(), reduce(voyage, sights).fix), fix_accuracy_nm);
}

TEST(BodySights, AMixedFixOfTheSunTheMoonAndAStarUnderWay) {
    const Voyage voyage = atlantic_voyage(17.5, 12.0f);
    SightList sights;
    sights[0] = voyage.observe(SightBody::sun, 17.0, Limb::lower);
    sights[1] = voyage.observe(SightBody::moon, 17.25, Limb::lower);
    // A star where the Sun and the Moon leave the widest gap, to the north.
    const int star = star_toward(voyage, 17.5, 0.0);
    sights[2] = voyage.observe(star, 17.5);
    const Reduced reduced = reduce(voyage, sights);
    EXPECT_TRUE(reduced.outcome.settled);
    EXPECT_EQ(reduced.outcome.last_star, star);
    EXPECT_LT(miles_between(voyage.true_fix(), reduced.fix), fix_accuracy_nm);
    for (const Sight& sight : sights) EXPECT_LT(std::fabs(sight.residual_nm), fix_accuracy_nm);
}

}  // namespace
}  // namespace korvalis
