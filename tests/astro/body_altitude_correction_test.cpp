// The altitude corrections of the Sun, the Moon and the planets: checked
// against the plain geometry of a body at its distance seen from the surface
// of a spherical Earth, and against The Nautical Almanac's corrections.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/altitude_correction.h"
#include "astro/angles.h"
#include "tolerances.h"

namespace korvalis {
namespace {

using test::arcminute;
using test::rounding;

// Outside the air and at the water line: no refraction, no dip.
constexpr ObservingConditions vacuum{0.0, 10.0, 0.0};

// Where the limb of a body whose centre stands at the geocentric altitude
// `altitude` is seen from the Earth's surface, in Earth radii: the Earth's
// centre at the origin, the eye one radius above it, the body at 1 / sin HP.
double limb_seen_from_the_eye(double altitude, const BodyDisc& disc) {
    const double distance = 1.0 / std::sin(disc.horizontal_parallax * degrees_to_radians);
    const double h = altitude * degrees_to_radians;
    const double across = distance * std::cos(h), up = distance * std::sin(h) - 1.0;
    const double seen = std::atan2(up, across) * radians_to_degrees;
    const double semi_diameter =
        std::asin(distance * std::sin(disc.semi_diameter * degrees_to_radians) / std::hypot(across, up)) *
        radians_to_degrees;
    return seen - static_cast<int>(disc.limb) * semi_diameter;
}

struct DiscCase {
    const char* what;
    double altitude;             // geocentric, of the centre
    double horizontal_parallax;  // minutes
    double semi_diameter;        // minutes
    Limb limb;
};

TEST(BodyAltitudeCorrection, BringsTheLimbSeenFromTheEyeToTheCentreSeenFromTheEarthsCentre) {
    const DiscCase cases[] = {
        {"Moon low, lower limb, far", 3.0, 54.0, 14.7, Limb::lower},
        {"Moon low, upper limb, near", 3.0, 61.5, 16.75, Limb::upper},
        {"Moon at 30, lower limb", 30.0, 57.0, 15.5, Limb::lower},
        {"Moon at 45, upper limb", 45.0, 59.0, 16.1, Limb::upper},
        {"Moon near the zenith, lower limb", 88.0, 61.5, 16.75, Limb::lower},
        {"Moon at 70, centre", 70.0, 58.0, 15.8, Limb::centre},
        {"Sun, lower limb", 25.0, 0.147, 16.3, Limb::lower},
        {"Sun, upper limb", 60.0, 0.144, 15.8, Limb::upper},
        {"Venus near the Earth", 20.0, 0.55, 0.0, Limb::centre},
    };
    for (const DiscCase& c : cases) {
        const BodyDisc disc{c.semi_diameter * arcminute, c.horizontal_parallax * arcminute, c.limb};
        const double sextant = limb_seen_from_the_eye(c.altitude, disc);
        EXPECT_NEAR(correct_body_altitude(sextant, disc, vacuum), c.altitude, 0.01 * arcminute) << c.what;
    }
}

TEST(BodyAltitudeCorrection, TheLimbsLieTwoSemiDiametersApartAndTheMoonsParallaxIsUpToADegree) {
    const BodyDisc lower{16.0 * arcminute, 0.15 * arcminute, Limb::lower};
    BodyDisc upper = lower;
    upper.limb = Limb::upper;
    EXPECT_NEAR(correct_body_altitude(30.0, lower, vacuum) - correct_body_altitude(30.0, upper, vacuum),
                32.0 * arcminute, 0.01 * arcminute);
    // On the horizon the whole horizontal parallax, overhead none.
    const BodyDisc moon{0.0, 61.0 * arcminute, Limb::centre};
    EXPECT_NEAR(correct_body_altitude(0.0, moon, vacuum), 61.0 * arcminute, 0.001 * arcminute);
    EXPECT_NEAR(correct_body_altitude(90.0, moon, vacuum), 90.0, rounding);
}

TEST(BodyAltitudeCorrection, DipAndTheAlmanacsRefractionComeOffBeforeTheDisc) {
    const ObservingConditions bridge{15.0, 5.0, 1030.0};
    for (double sextant : {4.0, 12.0, 35.0, 70.0}) {
        // No disc and no parallax: the dip as for a star, then the almanac's
        // refraction at the altitude above the true horizon.
        const double apparent = sextant - horizon_dip_degrees(bridge.elevation_m);
        EXPECT_DOUBLE_EQ(correct_body_altitude(sextant, {}, bridge),
                         apparent - almanac_refraction_degrees(apparent, bridge));
        // With one: the disc and parallax of the altitude the air leaves.
        const BodyDisc moon{15.5 * arcminute, 57.0 * arcminute, Limb::lower};
        EXPECT_NEAR(correct_body_altitude(sextant, moon, bridge),
                    correct_body_altitude(correct_body_altitude(sextant, {}, bridge), moon, vacuum), rounding);
    }
}

// The Moon low in the sky, a limb's sextant altitude built back from its
// centre's geocentric altitude by The Nautical Almanac's corrections:
// Bennett's refraction with the almanac's factor for the air, dip 1.76'
// sqrt(h), the parallax and the semi-diameter seen from the eye
// (tools/sight-reference/sight_reference.py moonlow).
struct LowMoonCase {
    double altitude;  // of the centre, geocentric
    double horizontal_parallax, semi_diameter;  // minutes
    Limb limb;
    double eye_m, celsius, millibars;
    double sextant;
};

TEST(BodyAltitudeCorrection, TheMoonLowInTheSkyAgreesWithTheAlmanacWithinATenthOfAMinute) {
    const LowMoonCase cases[] = {
        {5.5, 54.20, 14.77, Limb::lower, 0.0, 10.0, 1010.0, 4.53100124},
        {5.5, 61.30, 16.70, Limb::upper, 12.0, -10.0, 1030.0, 5.04424766},
        {5.5, 58.00, 15.80, Limb::lower, 4.0, 30.0, 990.0, 4.49681640},
        {7.0, 54.20, 14.77, Limb::lower, 0.0, 10.0, 1010.0, 5.99709343},
        {7.0, 61.30, 16.70, Limb::upper, 12.0, -10.0, 1030.0, 6.51159804},
        {7.0, 58.00, 15.80, Limb::lower, 4.0, 30.0, 990.0, 5.96512227},
        {10.0, 54.20, 14.77, Limb::lower, 0.0, 10.0, 1010.0, 8.96084117},
        {10.0, 61.30, 16.70, Limb::upper, 12.0, -10.0, 1030.0, 9.47648242},
        {10.0, 58.00, 15.80, Limb::lower, 4.0, 30.0, 990.0, 8.93195878},
        {12.5, 54.20, 14.77, Limb::lower, 0.0, 10.0, 1010.0, 11.44729867},
        {12.5, 61.30, 16.70, Limb::upper, 12.0, -10.0, 1030.0, 11.96371289},
        {12.5, 58.00, 15.80, Limb::lower, 4.0, 30.0, 990.0, 11.42027512},
        {13.0, 54.20, 14.77, Limb::lower, 0.0, 10.0, 1010.0, 11.94570873},
        {13.0, 61.30, 16.70, Limb::upper, 12.0, -10.0, 1030.0, 12.46229681},
        {13.0, 58.00, 15.80, Limb::lower, 4.0, 30.0, 990.0, 11.91901404},
        {15.0, 54.20, 14.77, Limb::lower, 0.0, 10.0, 1010.0, 13.94209632},
        {15.0, 61.30, 16.70, Limb::upper, 12.0, -10.0, 1030.0, 14.45947570},
        {15.0, 58.00, 15.80, Limb::lower, 4.0, 30.0, 990.0, 13.91662934},
    };
    for (const LowMoonCase& c : cases) {
        const BodyDisc disc{c.semi_diameter * arcminute, c.horizontal_parallax * arcminute, c.limb};
        const ObservingConditions air{c.eye_m, c.celsius, c.millibars};
        EXPECT_NEAR(correct_body_altitude(c.sextant, disc, air), c.altitude, 0.1 * arcminute)
            << c.altitude << " degrees, " << c.celsius << " C";
    }
}

}  // namespace
}  // namespace korvalis
