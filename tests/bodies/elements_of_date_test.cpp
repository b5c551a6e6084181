/*
 * Checks the mean orbital elements of the planets and the comet for a given date against worked
 * values. Time goes in as Julian centuries t from the 1900 epoch, not as a Julian Day. One form of
 * elements_of_date returns the elements of a single body; the other fills a whole table, and its
 * flag decides whether slot 9 is written as the comet or left to a minor planet. The last tests
 * fix how body numbers turn into names and target numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bodies/orbital_elements.h"
#include "bodies/test_instants.h"

namespace korvalis {
namespace {

using test_instants::t_1991_december_20;

// Worked example of the mean-element method: Mars at T1900 = 0.9196578.
TEST(ElementsOfDate, MarsOn1991December20MatchesTheWorkedExample) {
    // Body 3 is Mars, because the Earth is left out of the body numbers.
    const OrbitalElements mars = elements_of_date(3, t_1991_december_20);
    EXPECT_NEAR(mars.mean_longitude, 257.54693, 0.000005);
    EXPECT_NEAR(mars.daily_motion, 0.524071, 0.0000005);
    EXPECT_NEAR(mars.perihelion_longitude, 335.91118, 0.000005);
    EXPECT_NEAR(mars.eccentricity, 0.093398, 0.0000005);
    EXPECT_NEAR(mars.inclination, 1.849723, 0.0000005);
    EXPECT_NEAR(mars.node_longitude, 49.495485, 0.0000005);
    // These three must equal the literals exactly, while the values above may differ by half a
    // unit of their last quoted decimal.
    EXPECT_EQ(mars.semi_major_axis, 1.5236883);
    EXPECT_EQ(mars.diameter_1au, 9.36);
    EXPECT_EQ(mars.magnitude_1au, -1.52);
}

// The eccentricities of date the perturbation check values were formed with.
TEST(ElementsOfDate, OuterPlanetEccentricitiesOf1991December20) {
    const struct {
        int body;
        double eccentricity;
    } cases[] = {{4, 0.048485}, {5, 0.055574}, {6, 0.046320}, {7, 0.009003}};
    for (const auto& c : cases) {
        EXPECT_NEAR(elements_of_date(c.body, t_1991_december_20).eccentricity, c.eccentricity, 0.0000005)
            << "body " << c.body;
    }
}

TEST(ElementsOfDate, MeanLongitudeIsReducedIntoOneTurn) {
    for (int body = 1; body <= comet_body; ++body) {
        // Negative t matters because a plain fmod keeps the sign and would leave a negative angle.
        // The larger values make the fast bodies run through many turns.
        for (double t : {-3.0, -0.5, 0.0, 0.9196578, 2.0, 7.5}) {
            const double l = elements_of_date(body, t).mean_longitude;
            EXPECT_GE(l, 0.0) << body << " at " << t;
            EXPECT_LT(l, 360.0) << body << " at " << t;
        }
    }
}

// The comet's daily motion follows from its semi-major axis, and its mean
// anomaly is near 0 at the 1986 perihelion passage (JD 2446470.5,
// 1986 February 9).
TEST(ElementsOfDate, HalleyPassesPerihelionOn1986February9) {
    // The passage falls at t of about 0.861.
    const double t = test_instants::t_1900_of(2446470.5, 55.0);
    const OrbitalElements halley = elements_of_date(comet_body, t);
    EXPECT_NEAR(halley.daily_motion, 0.0129671, 0.00000005);
    // The remainder lies between -180 and 180, so an anomaly of 359.95 counts as -0.05 and not as
    // nearly a full turn away from perihelion.
    const double mean_anomaly = std::remainder(halley.mean_longitude - halley.perihelion_longitude, 360.0);
    // At 0.0129671 degrees a day, 0.1 degrees allows the passage to be off by about 7.7 days.
    EXPECT_NEAR(mean_anomaly, 0.0, 0.1);
    EXPECT_EQ(halley.semi_major_axis, 17.9435);
    EXPECT_EQ(halley.diameter_1au, 180.0);
    EXPECT_EQ(halley.magnitude_1au, 9.8);
    EXPECT_EQ(halley_record.elements_jd, 2446066.0);
    EXPECT_EQ(halley_record.name, "HALLEY");
}

TEST(ElementsOfDate, AMinorPlanetInBodyNineIsLeftAlone) {
    OrbitalElementsTable elements;
    elements[comet_body].semi_major_axis = 2.5;
    elements[comet_body].diameter_1au = 0.0;
    // With the flag set, slot 9 must keep the values given above while the other slots are still
    // filled, as the check on Mars shows.
    elements_of_date(t_1991_december_20, true, elements);
    EXPECT_EQ(elements[comet_body].semi_major_axis, 2.5);
    EXPECT_EQ(elements[3].semi_major_axis, 1.5236883);

    // Once the minor planet is gone, body 9 is the comet with its own values.
    elements_of_date(t_1991_december_20, false, elements);
    EXPECT_EQ(elements[comet_body].semi_major_axis, 17.9435);
    EXPECT_EQ(elements[comet_body].diameter_1au, 180.0);
    EXPECT_EQ(elements[comet_body].magnitude_1au, 9.8);
}

TEST(ElementsOfDate, TableRejectsBodiesOutsideOneToNine) {
    OrbitalElementsTable elements;
    // Indexing is checked: slots are numbered from 1, so 0 is an error and not the first body.
    EXPECT_THROW(elements[0], std::out_of_range);
    EXPECT_THROW(elements[10], std::out_of_range);
}

TEST(PlanetName, NamesTheEightPlanetsAndFallsBackToPluto) {
    const char* expected[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    for (int body = 1; body <= 8; ++body) EXPECT_EQ(planet_name(body), expected[body - 1]);
    EXPECT_EQ(planet_name(0), "Pluto");
    // Body 9 also yields Pluto, so the name of a comet or minor planet cannot be taken from here.
    EXPECT_EQ(planet_name(9), "Pluto");
    EXPECT_EQ(planet_name(-4), "Pluto");
}

// Mercury and Venus get 100 plus the body number, and from Mars on it is 101 plus. The minor
// planet flag replaces the comet's 110 with 200.
TEST(BodyTargetNumber, PlanetsCountTheEarthAsThird) {
    EXPECT_EQ(body_target_number(1, false), 101);
    EXPECT_EQ(body_target_number(2, false), 102);
    EXPECT_EQ(body_target_number(3, false), 104);  // Mars
    EXPECT_EQ(body_target_number(8, false), 109);  // Pluto
    EXPECT_EQ(body_target_number(9, false), 110);  // Halley
    EXPECT_EQ(body_target_number(9, true), 200);   // a minor planet
}

}  // namespace
}  // namespace korvalis
