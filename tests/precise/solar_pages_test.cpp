// The precision data pages under the precise theory, against ERFA's own
// nutation, obliquity, equation of the equinoxes and Earth (epv00, a theory
// apart from VSOP87) and PyEphem's apparent Sun
// (tools/precise-reference/solar_pages_reference.py).
#include <gtest/gtest.h>

#include <cmath>

#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "precise/place_theory.h"
#include "precise/precise_solar_pages.h"

namespace korvalis {
namespace {

struct SolarPagesReference {
    double jd_ut, delta_t, epoch_jd;
    double delta_psi, delta_epsilon, epsilon_mean, equation_of_equinoxes;
    double radius_vector, true_longitude;
    double x_of_date, y_of_date, z_of_date, x_of_epoch, y_of_epoch, z_of_epoch;
    double sun_ra, sun_dec, apparent_longitude;
};

constexpr SolarPagesReference references[] = {
#include "precise/reference_solar_pages.inc"
};

constexpr double arcsecond = 1.0 / 3600.0;
// VSOP87 as kept (every term of 0.02" and more) against ERFA's Earth: a
// tenth of an arcsecond is 5e-7 au at the Sun's distance.
constexpr double vector_au = 1e-6;

double degrees_apart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

TEST(PrecisionPagesOfThePreciseTheory, GiveErfasNutationAndTheSunOfEachInstant) {
    for (const SolarPagesReference& r : references) {
        SolarData solar;
        SunOfDate sun;
        sun.mean_longitude = 280.0;  // the record's mean elements stay as they come
        sun.mean_anomaly = 357.0;
        precise_solar_pages(r.jd_ut, r.delta_t, r.epoch_jd, solar, sun);
        SCOPED_TRACE(testing::Message() << "JD " << r.jd_ut << " epoch " << r.epoch_jd);
        EXPECT_NEAR(solar.delta_psi, r.delta_psi, 1e-6 * arcsecond);
        EXPECT_NEAR(solar.delta_epsilon, r.delta_epsilon, 1e-6 * arcsecond);
        EXPECT_NEAR(solar.epsilon_mean, r.epsilon_mean, 1e-6 * arcsecond);
        EXPECT_NEAR(solar.epsilon_true, r.epsilon_mean + r.delta_epsilon, 1e-6 * arcsecond);
        EXPECT_NEAR(solar.equation_of_equinoxes, r.equation_of_equinoxes, 1e-6);

        EXPECT_NEAR(sun.radius_vector, r.radius_vector, vector_au);
        EXPECT_LT(degrees_apart(sun.true_longitude, r.true_longitude), 0.2 * arcsecond);
        EXPECT_NEAR(sun.x_of_date, r.x_of_date, vector_au);
        EXPECT_NEAR(sun.y_of_date, r.y_of_date, vector_au);
        EXPECT_NEAR(sun.z_of_date, r.z_of_date, vector_au);
        EXPECT_NEAR(sun.x_of_epoch, r.x_of_epoch, vector_au);
        EXPECT_NEAR(sun.y_of_epoch, r.y_of_epoch, vector_au);
        EXPECT_NEAR(sun.z_of_epoch, r.z_of_epoch, vector_au);

        EXPECT_LT(degrees_apart(solar.sun_ra * 15.0, r.sun_ra * 15.0), 1.0 * arcsecond);
        EXPECT_NEAR(solar.sun_dec, r.sun_dec, 1.0 * arcsecond);
        EXPECT_LT(degrees_apart(sun.apparent_longitude, r.apparent_longitude), 1.0 * arcsecond);

        // The mean elements stay the record's; the equation of the centre
        // is the true longitude less the mean one.
        EXPECT_EQ(sun.mean_longitude, 280.0);
        EXPECT_EQ(sun.mean_anomaly, 357.0);
        EXPECT_LT(degrees_apart(sun.equation_of_centre, sun.true_longitude - 280.0), 1e-9);
        EXPECT_LT(degrees_apart(sun.true_anomaly, 357.0 + sun.equation_of_centre), 1e-9);
    }
}

// The classic theory's pages show its own record; the precise theory's
// fill the record through the same interface.
TEST(PrecisionPagesOfThePreciseTheory, AreTheClassicRecordUnderTheClassicTheory) {
    const SolarPagesReference& r = references[0];
    SolarData solar;
    solar.delta_psi = 1.25;
    SunOfDate sun;
    sun.x_of_date = 0.5;
    place_theory(Theory::classic).precision_pages(r.jd_ut, r.delta_t, r.epoch_jd, solar, sun);
    EXPECT_EQ(solar.delta_psi, 1.25);
    EXPECT_EQ(sun.x_of_date, 0.5);
    place_theory(Theory::precise).precision_pages(r.jd_ut, r.delta_t, r.epoch_jd, solar, sun);
    EXPECT_NEAR(solar.delta_psi, r.delta_psi, 1e-6 * arcsecond);
    EXPECT_NEAR(sun.x_of_date, r.x_of_date, vector_au);
}

}  // namespace
}  // namespace korvalis
