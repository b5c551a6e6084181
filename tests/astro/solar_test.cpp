#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/precise_sun.h"
#include "astro/solar_data.h"
#include "astro/solar_series.h"
#include "precise/place_theory.h"
#include "tolerances.h"

namespace korvalis {
namespace {

using test::arcminute;
using test::five_decimals;

constexpr double j2000 = 2451545.0;

// Sunrise's refinement reads the declination alone: the same number to
// the last bit as the whole place's, for both theories, or the times move.
TEST(PreciseSun, TheDeclinationAloneIsThePlacesToTheBit) {
    for (double jd = 2415020.5; jd < 2488070.5; jd += 7.3137) {
        const double delta_t = 69.2;
        ASSERT_EQ(precise_sun_declination(jd, delta_t), precise_sun(jd, delta_t).declination) << jd;
    }
    for (const Theory theory : {Theory::classic, Theory::precise}) {
        const PlaceTheory& places = place_theory(theory);
        for (double jd = 2433282.5; jd < 2470000.5; jd += 97.3) {
            ASSERT_EQ(places.sun_declination(jd, 69.2), places.sun_place(jd, 69.2).declination)
                << places.name() << " " << jd;
        }
    }
}

TEST(SolarSeries, HoldsItsFirstAndLastRowsAsGiven) {
    EXPECT_EQ(solar_series.front().longitude, 403406);
    EXPECT_EQ(solar_series.front().frequency, 1.621043);
    EXPECT_EQ(solar_series[11].distance, 309);
    EXPECT_EQ(solar_series.back().distance, -9);
    EXPECT_EQ(solar_series.back().frequency, 157208.4);
}

TEST(PreciseSun, AtJ2000) {
    // Worked values with Delta T 64 s: 18.7519 h and -0.40200 rad (-23.033).
    const PreciseSun sun = precise_sun(j2000, 64.0);
    EXPECT_NEAR(sun.right_ascension, 18.7519, test::four_decimals);
    EXPECT_NEAR(sun.declination, -0.40200, five_decimals);
    // Perihelion is four days away: the distance is near its least.
    EXPECT_NEAR(sun.radius_vector, 0.98333, 1e-4);
}

class SolarRecord : public ::testing::Test {
protected:
    SolarData solar;
    SunOfDate sun;
    PrecessionAngles angles;

    void refresh(double jd, double delta_t, double epoch_jd = j2000, double longitude = 0.0,
                 double ut_seconds = 0.0, double gmst_seconds = 0.0) {
        update_solar_data({jd, ut_seconds, delta_t, gmst_seconds}, longitude, epoch_jd, solar,
                          sun, angles);
    }
};

TEST_F(SolarRecord, AtJ2000) {
    // Worked values with Delta T 64 s.
    refresh(j2000, 64.0, j2000, 0.0, 43200.0, 67310.5);
    EXPECT_NEAR(solar.jde, j2000 + 64.0 / 86400, 1e-9);
    EXPECT_NEAR(solar.t_1900, solar.t_2000 + 1.0, 1e-15);
    EXPECT_NEAR(solar.epsilon_mean, 23.43929, five_decimals);
    EXPECT_NEAR(solar.epsilon_true, 23.43769, five_decimals);
    EXPECT_NEAR(solar.sun_ra, 18.75186, five_decimals);
    EXPECT_NEAR(solar.equation_of_time, -194.7, 0.05);
    EXPECT_NEAR(sun.mean_longitude, 280.467, 0.0005);
    // Apparent sidereal time is mean sidereal time plus the equation of the
    // equinoxes, and apparent solar time is UT plus the equation of time.
    EXPECT_NEAR(solar.gast, 67310.5 + solar.equation_of_equinoxes, 1e-9);
    EXPECT_NEAR(solar.greenwich_apparent_solar_time, 43200.0 - 194.7, 0.05);
    EXPECT_NEAR(solar.earth_eccentricity, 0.016709114, 1e-9);
    EXPECT_NEAR(solar.greenwich_sidereal_date, j2000 * 1.00273790934 + 0.671104312, 1e-6);
}

TEST_F(SolarRecord, LocalTimesAddTheLongitudeAndStayInOneDay) {
    refresh(j2000, 64.0, j2000, -118.3, 1000.0, 500.0);
    EXPECT_NEAR(solar.last, solar.gast - 118.3 * 240 + 86400, 1e-6);
    EXPECT_GE(solar.local_apparent_solar_time, 0.0);
    EXPECT_LT(solar.local_apparent_solar_time, 86400.0);
    EXPECT_NEAR(solar.local_apparent_solar_time,
                solar.greenwich_apparent_solar_time - 118.3 * 240 + 86400, 1e-6);
}

TEST_F(SolarRecord, EquationOfTimeStaysWithinHalfADayAcrossTheMarchEquinox) {
    // Around the equinox of 2000 (March 20) the mean longitude and the right
    // ascension wrap through 0 on different days; unreduced, E jumps by 86400.
    for (double jd = 2451620.5; jd <= 2451630.5; jd += 0.25) {
        refresh(jd, 64.0);
        EXPECT_GT(solar.equation_of_time, -20 * 60.0) << jd;
        EXPECT_LT(solar.equation_of_time, 20 * 60.0) << jd;
    }
    EXPECT_NEAR(equation_of_time_seconds(359.99, 0.01), -36.0 - 2.4, 1e-9);
    EXPECT_NEAR(equation_of_time_seconds(0.01, 23.99), 38.4, 1e-9);
}

TEST_F(SolarRecord, TurnsTheSunsVectorToTheStarTableEpoch) {
    const double jd = 2448610.5;
    refresh(jd, 57.9, j2000);
    EXPECT_EQ(angles.jd_from, jd);
    EXPECT_EQ(angles.jd_to, j2000);
    const double date_length = std::hypot(sun.x_of_date, sun.y_of_date, sun.z_of_date);
    EXPECT_NEAR(std::hypot(sun.x_of_epoch, sun.y_of_epoch, sun.z_of_epoch), date_length, 1e-12);
    // Eight years of precession move the vector by about 0.11 degrees.
    EXPECT_GT(std::fabs(sun.x_of_epoch - sun.x_of_date) + std::fabs(sun.y_of_epoch - sun.y_of_date),
              1e-4);
}

TEST_F(SolarRecord, AnEpochEqualToTheDateLeavesTheVectorUnturned) {
    // A previous pair must not leak into this one.
    refresh(2448610.5, 57.9, j2000);
    refresh(2451000.5, 63.0, 2451000.5);
    EXPECT_DOUBLE_EQ(sun.x_of_epoch, sun.x_of_date);
    EXPECT_DOUBLE_EQ(sun.y_of_epoch, sun.y_of_date);
    EXPECT_DOUBLE_EQ(sun.z_of_epoch, sun.z_of_date);
}

// Our own check: the low-precision Sun of the solar record and the 50-term
// series are two independent theories; they agree within an arc minute.
TEST_F(SolarRecord, AgreesWithThePreciseSunFrom1900To2100) {
    const double instants[] = {2415020.5, 2421000.25, 2427500.75, 2433282.4, 2440000.5,
                               2444239.5, 2448610.5,  2451545.0,  2455197.5, 2462502.3,
                               2470000.9, 2480000.1,  2488069.5};
    for (double jd : instants) {
        const double delta_t = 60.0;
        refresh(jd, delta_t);
        const PreciseSun precise = precise_sun(jd, delta_t);
        double ra_difference = (precise.right_ascension - solar.sun_ra) * degrees_per_hour;
        ra_difference = std::remainder(ra_difference, 360.0);
        const double along_equator = ra_difference * std::cos(solar.sun_dec * degrees_to_radians);
        EXPECT_LT(std::fabs(along_equator), arcminute) << jd;
        EXPECT_LT(std::fabs(precise.declination * radians_to_degrees - solar.sun_dec), arcminute)
            << jd;
        EXPECT_NEAR(precise.radius_vector, sun.radius_vector, 1e-4) << jd;
    }
}

}  // namespace
}  // namespace korvalis
