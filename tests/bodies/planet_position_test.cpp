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

constexpr double arcminute = 1.0 / 60.0;  // degrees

// Separation in degrees of two places given in hours and degrees.
double separation_degrees(double ra1_hours, double dec1, double ra2_hours, double dec2) {
    const double a1 = ra1_hours * hours_to_radians, a2 = ra2_hours * hours_to_radians;
    const double d1 = dec1 * degrees_to_radians, d2 = dec2 * degrees_to_radians;
    const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    return std::acos(std::fmin(1.0, c)) * radians_to_degrees;
}

// Apparent places of Pluto of date from an independent numerical ephemeris;
// the mean elements must hold them over the whole span they are fitted to
// (osculating elements of 1988 were degrees off at either end).
TEST(PlanetPosition, PlutoFollowsItsTrueOrbitFrom1950To2050) {
    const struct {
        const char* date;
        double jd_ut, delta_t, ra_hours, dec_degrees;
    } cases[] = {
        {"1950 January 1 0h UT", 2433282.5, 29.0, 9.53104, 23.2934},
        {"1988 January 1 0h UT", 2447161.5, 56.0, 14.95801, -0.2923},
        {"2000 January 1 12h UT", 2451545.0, 64.0, 16.76122, -11.3941},
        {"2026 January 1 0h UT", 2461041.5, 70.0, 20.39557, -23.2199},
        {"2050 January 1 0h UT", 2469807.5, 90.0, 22.94799, -20.4777},
    };
    for (const auto& c : cases) {
        const BodyAtInstant pluto = track(8, c.jd_ut, c.delta_t);
        EXPECT_LT(separation_degrees(pluto.apparent.right_ascension, pluto.apparent.declination, c.ra_hours,
                                     c.dec_degrees),
                  1.5 * arcminute)
            << c.date << ": " << pluto.apparent.right_ascension << " h " << pluto.apparent.declination;
    }
}

}  // namespace
}  // namespace korvalis
