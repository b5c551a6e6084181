#include "astro/sun_of_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace korvalis {
namespace {

constexpr double degrees_per_radian = 57.29577951308238;
constexpr double radians_per_arcsecond = 4.848136811095355e-06;
// Reference values are given to five decimals of a degree and six of an AU.
constexpr double fifth_decimal = 0.000005;
constexpr double sixth_decimal = 0.0000005;
constexpr double vector_precision = 1e-12;

// The Sun at JD 2451545.0 (T1900 = 1), worked values of this solar theory.
TEST(SunOfDate, MatchesTheWorkedValuesAtTheStartOf2000) {
    const SunOfDate sun = sun_of_date(1.0);
    struct Case { const char* field; double value; double expected; double tolerance; };
    const Case cases[] = {
        {"mean_longitude", sun.mean_longitude, 280.46590, fifth_decimal},
        {"mean_anomaly", sun.mean_anomaly, 357.52543, fifth_decimal},
        {"equation_of_centre", sun.equation_of_centre, -0.08443, fifth_decimal},
        {"true_longitude", sun.true_longitude, 280.37726, fifth_decimal},
        {"radius_vector", sun.radius_vector, 0.983318, sixth_decimal},
        {"moon_mean_longitude", sun.moon_mean_longitude, 218.31617, fifth_decimal},
        {"moon_mean_anomaly", sun.moon_mean_anomaly, 134.96291, fifth_decimal},
        {"moon_node_longitude", sun.moon_node_longitude, 125.04335, fifth_decimal},
        {"apparent_longitude", sun.apparent_longitude, 280.36765, fifth_decimal},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.field;
    EXPECT_NEAR(sun.true_anomaly, std::fmod(sun.mean_anomaly + sun.equation_of_centre, 360.0), vector_precision);
}

TEST(SunOfDate, ReducesItsAnglesIntoOneTurnFarFromTheEpoch) {
    for (double t : {-60.0, -3.7, 0.0, 0.5, 2.1, 11.0}) {
        const SunOfDate sun = sun_of_date(t);
        for (double angle : {sun.mean_longitude, sun.mean_anomaly, sun.true_longitude, sun.true_anomaly,
                             sun.moon_mean_longitude, sun.moon_mean_anomaly, sun.moon_node_longitude}) {
            EXPECT_GE(angle, 0.0) << "t1900 " << t;
            EXPECT_LT(angle, 360.0) << "t1900 " << t;
        }
    }
}

// The vector of date points along the true longitude on the ecliptic of the
// theory's obliquity and is R long.
TEST(SunOfDate, RectangularVectorOfDateFollowsLongitudeAndDistance) {
    const double t = 1.0;
    const SunOfDate sun = sun_of_date(t);
    const double obliquity = (23.452294 - 0.0130125 * t - 0.00000164 * t * t + 0.000000503 * t * t * t) / degrees_per_radian;
    const double length = std::sqrt(sun.x_of_date * sun.x_of_date + sun.y_of_date * sun.y_of_date + sun.z_of_date * sun.z_of_date);
    EXPECT_NEAR(length, sun.radius_vector, vector_precision);
    // Back to the ecliptic: the latitude is zero and the longitude the true one.
    const double y_ecliptic = sun.y_of_date * std::cos(obliquity) + sun.z_of_date * std::sin(obliquity);
    const double z_ecliptic = -sun.y_of_date * std::sin(obliquity) + sun.z_of_date * std::cos(obliquity);
    EXPECT_NEAR(z_ecliptic, 0.0, vector_precision);
    double longitude = std::atan2(y_ecliptic, sun.x_of_date) * degrees_per_radian;
    if (longitude < 0) longitude += 360.0;
    EXPECT_NEAR(longitude, sun.true_longitude, 1e-9);
    // Early January the Sun stands south of the equator, a little east of RA 18h.
    EXPECT_GT(sun.x_of_date, 0.0);
    EXPECT_LT(sun.y_of_date, 0.0);
    EXPECT_LT(sun.z_of_date, 0.0);
}

TEST(SunOfDate, WithoutARotationTheEpochVectorIsTheVectorOfDate) {
    const SunOfDate sun = sun_of_date(0.91);
    EXPECT_DOUBLE_EQ(sun.x_of_epoch, sun.x_of_date);
    EXPECT_DOUBLE_EQ(sun.y_of_epoch, sun.y_of_date);
    EXPECT_DOUBLE_EQ(sun.z_of_epoch, sun.z_of_date);
}

TEST(SunOfDate, ZetaAndZAloneTurnTheVectorAboutThePole) {
    const SunOfDate plain = sun_of_date(0.91);
    const SunOfDate turned = sun_of_date(0.91, {0.1, 0.2, 0.0});
    const double before = std::atan2(plain.y_of_date, plain.x_of_date);
    const double after = std::atan2(turned.y_of_epoch, turned.x_of_epoch);
    EXPECT_NEAR(std::remainder(after - before, 2 * std::numbers::pi), 0.3, vector_precision);
    EXPECT_NEAR(turned.z_of_epoch, plain.z_of_date, vector_precision);
}

// The IAU 1976 angles for one century from J2000.0 carry the point (0h, 0 deg)
// to 0.08544 h, +0.55659 deg (worked precession example of the almanac method).
TEST(SunOfDate, EpochRotationMatchesTheCenturyPrecessionOfTheEquinox) {
    const EquatorRotation century{(2306.2181 + 0.30188 + 0.017998) * radians_per_arcsecond,
                                  (2306.2181 + 1.09468 + 0.018203) * radians_per_arcsecond,
                                  (2004.3109 - 0.42665 - 0.041833) * radians_per_arcsecond};
    const SunOfDate sun = sun_of_date(1.0, century);
    // A rotation keeps the length.
    const double length = std::sqrt(sun.x_of_epoch * sun.x_of_epoch + sun.y_of_epoch * sun.y_of_epoch + sun.z_of_epoch * sun.z_of_epoch);
    EXPECT_NEAR(length, sun.radius_vector, vector_precision);

    // At true longitude 0 the vector of date is (R, 0, 0), so the epoch vector
    // of that instant shows where the rotation carries the equinox.
    double t = 1.0 + 79.3 / 36525.0;
    SunOfDate at_equinox = sun_of_date(t, century);
    for (int i = 0; i < 20; ++i) {
        t -= std::remainder(at_equinox.true_longitude, 360.0) / 36000.76892;
        at_equinox = sun_of_date(t, century);
    }
    const double r = at_equinox.radius_vector;
    const double ra_hours = std::atan2(at_equinox.y_of_epoch, at_equinox.x_of_epoch) * degrees_per_radian / 15.0;
    const double dec_degrees = std::asin(at_equinox.z_of_epoch / r) * degrees_per_radian;
    EXPECT_NEAR(ra_hours, 0.08544, fifth_decimal);
    EXPECT_NEAR(dec_degrees, 0.55659, fifth_decimal);
}

}  // namespace
}  // namespace korvalis
