#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/sun_of_date.h"
#include "bodies/body_apparent_place.h"
#include "bodies/planet_position.h"
#include "bodies/test_instants.h"

namespace korvalis {
namespace {

// The whole chain for one body at one instant, as the tracking display runs it.
struct BodyAtInstant {
    PlanetPosition position;
    BodyApparentPlace apparent;
    double magnitude;
};

BodyAtInstant track(int body, double jd_ut, double delta_t_seconds) {
    const double t_1900 = test_instants::t_1900_of(jd_ut, delta_t_seconds);
    const SunOfDate sun = sun_of_date(t_1900);
    const Nutation n = nutation(sun, t_1900);
    OrbitalElementsTable elements;
    elements_of_date(t_1900, false, elements);
    const PlanetPosition position = planet_position(body, t_1900, elements, sun);
    const BodyApparentPlace apparent = body_apparent_place(
        position, {sun.true_longitude, n.in_longitude, mean_obliquity(t_1900 - 1.0) + n.in_obliquity});
    return {position, apparent, body_magnitude(position, apparent.ecliptic_longitude, elements[body].magnitude_1au)};
}

double degrees(double radians) { return radians * radians_to_degrees; }

// Worked example of the planet chain: Jupiter on 1991 December 20, 0h UT.
TEST(PlanetPosition, JupiterOn1991December20MatchesTheWorkedExample) {
    const BodyAtInstant jupiter = track(4, test_instants::jd_1991_december_20, test_instants::delta_t_1991);
    EXPECT_NEAR(degrees(jupiter.position.helio_longitude), 154.18388, 0.000005);
    EXPECT_NEAR(degrees(jupiter.position.helio_latitude), 1.05208, 0.000005);
    EXPECT_NEAR(jupiter.position.radius, 5.385927, 0.0000005);
    EXPECT_NEAR(jupiter.position.distance, 5.076137, 0.0000005);
    EXPECT_NEAR(jupiter.position.diameter, 38.76, 0.005);
    EXPECT_NEAR(jupiter.magnitude, -2.21, 0.005);
    EXPECT_NEAR(jupiter.apparent.right_ascension, 11.07319, 0.000005);
    EXPECT_NEAR(jupiter.apparent.declination, 7.1573, 0.00005);
}

TEST(PlanetPosition, SaturnOn1991December20MatchesTheWorkedExample) {
    const BodyAtInstant saturn = track(5, test_instants::jd_1991_december_20, test_instants::delta_t_1991);
    EXPECT_NEAR(saturn.apparent.right_ascension, 20.47086, 0.000005);
    EXPECT_NEAR(saturn.apparent.declination, -19.6766, 0.00005);
}

}  // namespace
}  // namespace korvalis
