#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/epochs.h"
#include "bodies/minor_planet_elements.h"

namespace korvalis {
namespace {

constexpr double arcsecond = 1.0 / 3600.0;  // degrees

MinorPlanetElements b1950_example() {
    MinorPlanetElements mp;
    mp.name = "EXAMPLE";
    mp.ecliptic_epoch_jd = jd_from_besselian_epoch(1950.0);
    mp.elements_jd = 2448600.5;
    mp.mean_anomaly = 30.0;
    mp.semi_major_axis = 2.5;
    mp.daily_motion = 0.985609 / (2.5 * std::sqrt(2.5));
    mp.perihelion_argument = 70.0;
    mp.eccentricity = 0.1;
    mp.inclination = 10.0;
    mp.node_longitude = 80.0;
    mp.blue_magnitude = 12.34;
    return mp;
}

// Worked example of the reduction: elements of B1950.0 carried to
// JD 2448610.5 (UT) with Delta T 57.9 s.
TEST(MinorPlanetElementsOfDate, B1950ElementsMatchTheWorkedExample) {
    const MinorPlanetElements mp = b1950_example();
    EXPECT_NEAR(mp.daily_motion, 0.2493415, 0.00000005);
    const double jd = 2448610.5;
    const OrbitalElements e = minor_planet_elements_of_date(mp, jd, jd + 57.9 / 86400.0);
    EXPECT_NEAR(e.inclination, 10.00041, 0.000005);
    EXPECT_NEAR(e.node_longitude, 80.55502, 0.000005);
    EXPECT_NEAR(normalize_degrees(e.perihelion_longitude - e.node_longitude), 70.03150, 0.000005);
    EXPECT_NEAR(e.perihelion_longitude, 150.58653, 0.000005);
    EXPECT_NEAR(e.mean_longitude, 183.08011, 0.000005);
    EXPECT_EQ(e.daily_motion, mp.daily_motion);
    EXPECT_EQ(e.eccentricity, 0.1);
    EXPECT_EQ(e.semi_major_axis, 2.5);
    EXPECT_EQ(e.diameter_1au, 0.0);
    EXPECT_EQ(e.magnitude_1au, 12.34);
}

// Elements already referred to the date are left as they are.
TEST(MinorPlanetElementsOfDate, NoReductionWhenTheEclipticEpochIsTheDate) {
    MinorPlanetElements mp = b1950_example();
    for (double inclination : {10.0, 95.0, 162.2384}) {
        mp.inclination = inclination;
        mp.ecliptic_epoch_jd = 2448610.5;
        const OrbitalElements e = minor_planet_elements_of_date(mp, mp.ecliptic_epoch_jd, mp.elements_jd);
        EXPECT_NEAR(e.inclination, inclination, 1e-9) << inclination;
        EXPECT_NEAR(e.node_longitude, 80.0, 1e-9) << inclination;
        EXPECT_NEAR(e.perihelion_longitude, 150.0, 1e-9) << inclination;
        EXPECT_NEAR(e.mean_longitude, 180.0, 1e-9) << inclination;
    }
}

// A retrograde orbit keeps an inclination above 90 degrees, moved only by
// the small tilt of the ecliptic (under 0.6' between B1950 and 1992).
TEST(MinorPlanetElementsOfDate, RetrogradeOrbitStaysRetrograde) {
    MinorPlanetElements mp = b1950_example();
    mp.inclination = 162.2384;
    const OrbitalElements e = minor_planet_elements_of_date(mp, 2448610.5, 2448610.5);
    EXPECT_NEAR(e.inclination, 162.2384, 36 * arcsecond);
}

// The node can fall on the node of the two ecliptics; the inclination then
// changes by the whole tilt and stays finite.
TEST(MinorPlanetElementsOfDate, NodeOnTheNodeOfTheEclipticsStaysFinite) {
    MinorPlanetElements mp = b1950_example();
    const double t0 = (besselian_epoch_from_jd(mp.ecliptic_epoch_jd) - 1900.0) / 1000.0;
    const double t = (besselian_epoch_from_jd(2448610.5) - 1900.0) / 1000.0 - t0;
    const double pi_arcsec = 626222.9988 + 32869.0 * t0 + 56.0 * t0 * t0 - t * (8694.0 + 55.0 * t0) + 3.0 * t * t;
    const double eta_degrees = (t * (471.07 - 6.75 * t0 + 0.57 * t0 * t0) + t * t * (0.57 * t0 - 3.37) + 0.05 * t * t * t) / 3600.0;
    mp.node_longitude = pi_arcsec / 3600.0;
    const OrbitalElements e = minor_planet_elements_of_date(mp, 2448610.5, 2448610.5);
    ASSERT_TRUE(std::isfinite(e.inclination));
    ASSERT_TRUE(std::isfinite(e.node_longitude));
    EXPECT_NEAR(e.inclination, 10.0 - eta_degrees, 1e-6);
}

TEST(MinorPlanetElementsOfDate, OrbitInTheEclipticOfTheEpochTakesTheEclipticsTilt) {
    MinorPlanetElements mp = b1950_example();
    mp.inclination = 0.0;
    const OrbitalElements e = minor_planet_elements_of_date(mp, 2448610.5, 2448610.5);
    EXPECT_GT(e.inclination, 0.0);
    EXPECT_LT(e.inclination, 36 * arcsecond);
    EXPECT_TRUE(std::isfinite(e.node_longitude));
}

}  // namespace
}  // namespace korvalis
