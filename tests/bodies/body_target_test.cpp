// The current body as the Target: description, the chain of the pass and
// what the tracking display reads from it.
#include <gtest/gtest.h>

#include "astro/solar_data.h"
#include "bodies/body_target.h"
#include "bodies/test_instants.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

// Half a unit of the last quoted decimal, so a result passes when it rounds to the reference
// digits. On a right ascension in hours, 0.000005 h is 0.018 s of time.
constexpr double five_decimals = 0.5e-5;
constexpr double four_decimals = 0.5e-4;
constexpr double two_decimals = 0.005;

// The Target and body records after one pass for `body` at a UT instant.
struct Pass {
    BodyState bodies;
    TargetState targets = start_up_target_state();
    SolarData solar;
    SunOfDate sun;
    PrecessionAngles solar_angles;

    // Longitude is in degrees, east positive, and defaults to Greenwich. The table epoch is read
    // from targets at the call, so a test that wants another epoch or a minor planet sets it
    // before calling run. The records persist between calls, which lets one Pass follow a change
    // of state.
    void run(int body, double jd, double delta_t, double longitude = 0.0) {
        const double gmst = gmst_seconds_of(jd);
        update_solar_data({jd, 0.0, delta_t, gmst}, longitude, targets.epoch_jd, solar, sun, solar_angles);
        // Must come after update_solar_data, which fills the solar and sun records passed in here.
        // Both calls start from the same Greenwich sidereal time, so the hour angle and the solar
        // data belong to one instant.
        update_body_target(body, bodies, targets, jd, lmst_seconds_of(gmst, longitude), solar, sun, place_theory(Theory::classic));
    }
};

TEST(DescribeBodyTarget, NumbersAndNamesOfPlanetsCometAndMinorPlanets) {
    // Earth has no slot but keeps its place in the count, so the number is 100 + body for slots 1
    // and 2 and 101 + body from Mars on: slot 3 gives 104, slot 9 gives 110. An active minor
    // planet in slot 9 gives 200, and catalog number 0 marks its data as typed by hand.
    const struct {
        int body;
        bool minor_planet;
        std::int16_t catalog_number;
        int number;
        const char* name;
        const char* body_name;
    } cases[] = {
        {1, false, 0, 101, "Planet #1 \x04 MERCURY (Automatic)", "MERCURY"},
        {2, false, 0, 102, "Planet #2 \x04 VENUS (Automatic)", "VENUS"},
        {3, false, 0, 104, "Planet #4 \x04 MARS (Automatic)", "MARS"},
        {8, false, 0, 109, "Planet #9 \x04 PLUTO (Automatic)", "PLUTO"},
        {9, false, 0, 110, "Comet HALLEY (Automatic)", "HALLEY"},
        {9, true, 1, 200, "MP 1 \x04 CERES (MP Catalog)", "CERES"},
        {9, true, 0, 200, "CERES (Manual Data)", "CERES"},
    };
    for (const auto& c : cases) {
        BodyState bodies;
        TargetState targets = start_up_target_state();
        // Nonzero proper motion left from an earlier target, so the zero checks below prove that
        // describing a body clears it.
        targets.target.pm_ra = 3.0f;
        targets.target.pm_dec = -4.0f;
        targets.minor_planet_active = c.minor_planet;
        // Set in every case, so the HALLEY row shows that the flag, not a filled-in name, decides
        // who holds slot 9.
        bodies.minor_planet.name = "CERES";
        bodies.minor_planet.catalog_number = c.catalog_number;
        describe_body_target(c.body, bodies, targets);
        EXPECT_EQ(targets.target.number, c.number) << c.name;
        EXPECT_EQ(targets.target.name, c.name);
        EXPECT_EQ(bodies.body_name, c.body_name);
        EXPECT_EQ(targets.target.pm_ra, 0.0f);
        EXPECT_EQ(targets.target.pm_dec, 0.0f);
    }
}

TEST(DescribeBodyTarget, NoBodyChosenLeavesTheTargetAlone) {
    BodyState bodies;
    TargetState targets = start_up_target_state();
    targets.target.name = "Polaris";
    describe_body_target(0, bodies, targets);
    EXPECT_EQ(targets.target.number, 0);
    EXPECT_EQ(targets.target.name, "Polaris");
}

// Worked example of the planet chain: Jupiter on 1991 December 20, 0h UT,
// Delta T 57.9 s, reached through the once-a-pass entry.
TEST(UpdateBodyTarget, JupiterOn1991December20FillsTheTarget) {
    Pass pass;
    pass.run(4, test_instants::jd_1991_december_20, test_instants::delta_t_1991);
    EXPECT_NEAR(pass.bodies.place.apparent_ra_hours, 11.07319, five_decimals);
    EXPECT_NEAR(pass.bodies.place.apparent_dec_degrees, 7.1573, four_decimals);
    EXPECT_NEAR(pass.targets.target.magnitude, -2.21, two_decimals);
    EXPECT_NEAR(pass.bodies.position.diameter, 38.76, two_decimals);
    // Jupiter is slot 4, and 4 + 101 = 105.
    EXPECT_EQ(pass.targets.target.number, 105);
    EXPECT_EQ(pass.bodies.body_name, "JUPITER");
    EXPECT_NEAR(pass.bodies.place.julian_epoch, 1991.9658, 0.0001);  // the label J1991.9
}

TEST(UpdateBodyTarget, TheMeanPlaceIsTheApparentPlacePrecessedToTheTableEpoch) {
    Pass of_date, at_epoch;
    // Set before the run, which reads it; at_epoch keeps the start-up epoch instead.
    of_date.targets.epoch_jd = test_instants::jd_1991_december_20;
    of_date.run(5, test_instants::jd_1991_december_20, test_instants::delta_t_1991);
    at_epoch.run(5, test_instants::jd_1991_december_20, test_instants::delta_t_1991);
    // Referred to the date itself the mean place is the apparent one.
    EXPECT_DOUBLE_EQ(of_date.targets.target.ra_hours, of_date.bodies.place.apparent_ra_hours);
    // Eight years of precession move Saturn's right ascension by about 3.3 s a year.
    const double precession_seconds =
        (at_epoch.targets.target.ra_hours - at_epoch.bodies.place.apparent_ra_hours) * 3600.0;
    // The expected shift is about 8 * 3.3 = 26 s of time, inside the bounds of 20 and 32 s. It is
    // positive because the table epoch is later than the date.
    EXPECT_GT(precession_seconds, 8 * 2.5);
    EXPECT_LT(precession_seconds, 8 * 4.0);
}

TEST(UpdateBodyTarget, MeanHourAngleFollowsTheLocalMeanSiderealTime) {
    Pass greenwich, east;
    greenwich.run(4, test_instants::jd_1991_december_20, test_instants::delta_t_1991, 0.0);
    east.run(4, test_instants::jd_1991_december_20, test_instants::delta_t_1991, 15.0);
    double difference = east.bodies.place.mean_hour_angle_hours - greenwich.bodies.place.mean_hour_angle_hours;
    // Each hour angle is reduced to one day, so the eastern one may have wrapped: 0.5 h less 23.5
    // h is -23 h, and adding 24 gives the 1 h that 15 degrees stand for.
    if (difference < 0) difference += 24.0;
    EXPECT_NEAR(difference, 1.0, 1e-9);
    EXPECT_GE(greenwich.bodies.place.mean_hour_angle_hours, 0.0);
    EXPECT_LT(greenwich.bodies.place.mean_hour_angle_hours, 24.0);
}

// After a minor planet has held body 9 and the flag has been cleared, the
// slot is the comet again with all its own values.
TEST(UpdateBodyTarget, ClearingTheMinorPlanetBringsTheCometBack) {
    Pass pass;
    pass.targets.minor_planet_active = true;
    pass.bodies.minor_planet.name = "CERES";
    pass.bodies.minor_planet.semi_major_axis = 2.77;
    pass.bodies.minor_planet.daily_motion = daily_motion_of(2.77);
    pass.bodies.minor_planet.eccentricity = 0.08;
    pass.bodies.minor_planet.blue_magnitude = 4.1;
    pass.bodies.minor_planet.ecliptic_epoch_jd = 2451545.0;
    pass.bodies.minor_planet.elements_jd = 2451545.0;
    pass.run(9, test_instants::jd_1991_december_20, test_instants::delta_t_1991);
    EXPECT_EQ(pass.targets.target.number, 200);
    // The minor planet's elements overwrite the comet's slot in the table itself, so the second
    // run has to restore them.
    EXPECT_DOUBLE_EQ(pass.bodies.elements[9].semi_major_axis, 2.77);
    EXPECT_DOUBLE_EQ(pass.bodies.elements[9].diameter_1au, 0.0);

    pass.targets.minor_planet_active = false;
    // Same Pass and same instant as before: only the flag differs between the two runs.
    pass.run(9, test_instants::jd_1991_december_20, test_instants::delta_t_1991);
    EXPECT_EQ(pass.targets.target.number, 110);
    EXPECT_DOUBLE_EQ(pass.bodies.elements[9].semi_major_axis, 17.9435);
    EXPECT_DOUBLE_EQ(pass.bodies.elements[9].diameter_1au, 180.0);
    EXPECT_DOUBLE_EQ(pass.bodies.elements[9].magnitude_1au, 9.8);
}

TEST(NearestPerihelion, MeanAnomalyPastHalfATurnCountsToTheNextPerihelion) {
    const double n = daily_motion_of(2.5);  // 0.2493415 degrees a day
    const double t0 = 2448600.5;
    // M0 = 200 degrees is M0' = -160: the perihelion is 160 / n days ahead.
    EXPECT_NEAR(nearest_perihelion_jd(t0, 200.0, n), t0 + 160.0 / n, 1e-9);
    // Below half a turn the nearest perihelion is already past: 30 / n is about 120.3 days before
    // t0.
    EXPECT_NEAR(nearest_perihelion_jd(t0, 30.0, n), t0 - 30.0 / n, 1e-9);
    // Exactly half a turn is equally far from both perihelia, and the tie goes to the coming one,
    // about 721.9 days ahead.
    EXPECT_NEAR(nearest_perihelion_jd(t0, 180.0, n), t0 + 180.0 / n, 1e-9);
    EXPECT_NEAR(n, 0.2493415, 0.5e-7);
}

TEST(PerihelionDistance, IsOneLessEccentricityTimesTheAxis) {
    // (1 - 0.25) * 4 = 3; the circular orbit below gives back the axis itself.
    EXPECT_DOUBLE_EQ(perihelion_distance(0.25, 4.0), 3.0);
    EXPECT_DOUBLE_EQ(perihelion_distance(0.0, 2.5), 2.5);
}

}  // namespace
}  // namespace korvalis
