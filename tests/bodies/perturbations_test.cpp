#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "bodies/planet_perturbations.h"
#include "bodies/orbital_elements.h"
#include "bodies/perturbation_tables.h"
#include "bodies/test_instants.h"

namespace korvalis {
namespace {

// A printed value with the unit of its last digit: it agrees when it rounds
// to the same digits.
struct Printed {
    double value;
    double last_digit;
};

void expect_printed(double actual, Printed printed, const char* what) {
    EXPECT_NEAR(actual, printed.value, printed.last_digit / 2) << what;
}

struct OuterPlanetCase {
    const char* name;
    int body;
    Printed mean_longitude, mean_anomaly, eccentricity, semi_major_axis, helio_longitude, radius, helio_latitude;
};

// Outputs of the perturbation series at T = 0.9196578 (1991 December 20) as
// the published series' worked values give them, with each planet's
// eccentricity of date (Jupiter 0.048485, Saturn 0.055574, Uranus 0.046320,
// Neptune 0.009003): delta M divides by it, so the unrounded value is used.
constexpr double t_check = test_instants::t_1991_december_20;
const OuterPlanetCase outer_planet_cases[] = {
    {"Jupiter", 4, {0.0005037, 1e-7}, {-0.0229273, 1e-7}, {-0.0002400, 1e-7}, {0.000425, 1e-6},
     {0, 1e-6}, {0, 1e-6}, {0, 1e-8}},
    {"Saturn", 5, {-0.0018861, 1e-7}, {-0.0135555, 1e-7}, {-0.0009993, 1e-7}, {-0.035765, 1e-6},
     {0, 1e-6}, {0, 1e-6}, {0.00001045, 1e-8}},
    {"Uranus", 6, {-0.0138918, 1e-7}, {0.0271020, 1e-7}, {0.0009926, 1e-7}, {-0.001424, 1e-6},
     {-0.035669, 1e-6}, {-0.030724, 1e-6}, {0.00001771, 1e-8}},
    {"Neptune", 7, {0.0094871, 1e-7}, {0.0709124, 1e-7}, {-0.0004055, 1e-7}, {0.003241, 1e-6},
     {-0.001177, 1e-6}, {-0.038666, 1e-6}, {-0.00000510, 1e-8}},
};

TEST(PlanetPerturbations, OuterPlanetsMatchTheWorkedValuesOf1991December20) {
    for (const OuterPlanetCase& c : outer_planet_cases) {
        SCOPED_TRACE(c.name);
        // The outer planets' terms do not depend on the inner planets' anomalies.
        const PlanetPerturbations d = planet_perturbations(c.body, t_check, {}, elements_of_date(c.body, t_check).eccentricity);
        expect_printed(d.mean_longitude_rad, c.mean_longitude, "delta L");
        expect_printed(d.mean_anomaly_rad, c.mean_anomaly, "delta M");
        expect_printed(d.eccentricity, c.eccentricity, "delta e");
        expect_printed(d.semi_major_axis_au, c.semi_major_axis, "delta a");
        expect_printed(d.helio_longitude_deg, c.helio_longitude, "delta lambda");
        expect_printed(d.radius_au, c.radius, "delta r");
        expect_printed(d.helio_latitude_rad, c.helio_latitude, "delta beta");
    }
}

// The radius vectors of Uranus and Neptune carry a constant term; averaged
// over many revolutions of every argument the periodic terms cancel and it
// remains (-0.025948 and -0.040596 AU in the published series).
TEST(PlanetPerturbations, ConstantRadiusTermsRemainWhenThePeriodicTermsAverageOut) {
    constexpr double average_tolerance = 2e-5;  // AU, left over from the finite span
    const struct {
        int body;
        double constant;
    } cases[] = {{6, -0.025948}, {7, -0.040596}};
    for (const auto& c : cases) {
        double sum = 0.0;
        int count = 0;
        for (double t = -300.0; t <= 300.0; t += 0.00731) {
            sum += planet_perturbations(c.body, t, {}, 0.01).radius_au;
            ++count;
        }
        EXPECT_NEAR(sum / count, c.constant, average_tolerance) << "body " << c.body;
    }
}

// The outer planets' delta M is delta L less B/e with the eccentricity it is
// given, not a fixed one: (delta L - delta M) e is the same for any e.
TEST(PlanetPerturbations, OuterMeanAnomalyDividesByTheGivenEccentricity) {
    for (int body = 4; body <= 7; ++body) {
        const PlanetPerturbations a = planet_perturbations(body, t_check, {}, 0.05);
        const PlanetPerturbations b = planet_perturbations(body, t_check, {}, 0.01);
        EXPECT_EQ(a.mean_longitude_rad, b.mean_longitude_rad);
        EXPECT_NE(a.mean_anomaly_rad, b.mean_anomaly_rad);
        EXPECT_NEAR((a.mean_longitude_rad - a.mean_anomaly_rad) * 0.05,
                    (b.mean_longitude_rad - b.mean_anomaly_rad) * 0.01, 1e-15)
            << "body " << body;
    }
}

// Which outputs a body has: Mercury only delta lambda and delta r; Venus and
// Mars add delta L, and their delta M is delta L; Pluto and the comet slot
// have none.
TEST(PlanetPerturbations, InnerPlanetsHaveOnlyTheirOwnTables) {
    const PerturbingAnomalies anomalies{1.1, 2.2, 3.3, 4.4, 5.5};
    const PlanetPerturbations mercury = planet_perturbations(1, t_check, anomalies, 0.2);
    EXPECT_NE(mercury.helio_longitude_deg, 0.0);
    EXPECT_NE(mercury.radius_au, 0.0);
    EXPECT_EQ(mercury.mean_longitude_rad, 0.0);
    EXPECT_EQ(mercury.mean_anomaly_rad, 0.0);
    for (int body : {2, 3}) {
        const PlanetPerturbations d = planet_perturbations(body, t_check, anomalies, 0.05);
        EXPECT_NE(d.mean_longitude_rad, 0.0) << body;
        EXPECT_EQ(d.mean_anomaly_rad, d.mean_longitude_rad) << body;
        EXPECT_NE(d.helio_longitude_deg, 0.0) << body;
        EXPECT_NE(d.radius_au, 0.0) << body;
        EXPECT_EQ(d.eccentricity, 0.0) << body;
        EXPECT_EQ(d.semi_major_axis_au, 0.0) << body;
        EXPECT_EQ(d.helio_latitude_rad, 0.0) << body;
    }
    for (int body : {0, 8, 9, 10}) {
        const PlanetPerturbations d = planet_perturbations(body, t_check, anomalies, 0.2);
        EXPECT_EQ(d.mean_longitude_rad, 0.0) << body;
        EXPECT_EQ(d.mean_anomaly_rad, 0.0) << body;
        EXPECT_EQ(d.helio_longitude_deg, 0.0) << body;
        EXPECT_EQ(d.radius_au, 0.0) << body;
        EXPECT_EQ(d.helio_latitude_rad, 0.0) << body;
    }
}

// The phases and the time argument of the inner planets' terms, evaluated by
// hand from the published rows.
TEST(PlanetPerturbations, InnerPlanetTermsFollowTheMeanAnomalies) {
    // With M1 = M2 = M4 = 0 every Mercury longitude term reduces to its phase.
    const PlanetPerturbations at_zero = planet_perturbations(1, t_check, {}, 0.2);
    const double expected = 0.00078 * std::cos(0.17692) + 0.00091 * std::cos(-0.64582) +
                            0.00103 * std::cos(-2.8046) + 0.00204 * std::cos(0.21328);
    EXPECT_NEAR(at_zero.helio_longitude_deg, expected, 1e-15);
    // Venus's mean longitude term runs with time alone.
    const PlanetPerturbations venus = planet_perturbations(2, 0.5, {}, 0.007);
    EXPECT_NEAR(venus.mean_longitude_rad, 0.00077 * std::sin(2.6227 * 0.5 + 4.1406) * 0.017453292519943278, 1e-15);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// Every sine and cosine taken once per evaluation gives the same sums, to the
// last bit, as the tables evaluated term by term as printed; and the outer
// planets' corrections do not move with the anomalies.
TEST(PerturbationEvaluation, EqualsTheTermByTermSumsExactly) {
    const PerturbationSeries* series[] = {&mercury_perturbations, &venus_perturbations, &mars_perturbations,
                                          &jupiter_perturbations, &saturn_perturbations, &uranus_perturbations,
                                          &neptune_perturbations};
    for (int body = 1; body <= 7; ++body) {
        const PerturbationSeries& s = *series[body - 1];
        EXPECT_EQ(perturbations_follow_anomalies(body), body <= 3) << body;
        for (double t = -3.0; t <= 3.0; t += 0.37) {
            const PerturbingAnomalies anomalies{1.1 + t, 2.2 - t, 3.3 * t, 0.4 + 2 * t, 5.5 - 3 * t};
            const PerturbationAngles angles = perturbation_angles(s, t, anomalies);
            const double nu = t / 5.0 + 0.1;
            const PlanetPerturbations d = planet_perturbations(body, t, anomalies, 0.05);
            EXPECT_EQ(d.mean_longitude_rad, sum_of_terms(s.mean_longitude, angles, nu) * degrees_to_radians);
            EXPECT_EQ(d.eccentricity, sum_of_terms(s.eccentricity, angles, nu) * 1e-7) << body << " " << t;
            EXPECT_EQ(d.semi_major_axis_au, sum_of_terms(s.semi_major_axis, angles, nu) * 1e-6);
            EXPECT_EQ(d.helio_longitude_deg, sum_of_terms(s.helio_longitude, angles, nu));
            EXPECT_EQ(d.radius_au, sum_of_terms(s.radius, angles, nu));
            EXPECT_EQ(d.helio_latitude_rad, sum_of_terms(s.helio_latitude, angles, nu) * degrees_to_radians);
            if (!perturbations_follow_anomalies(body)) {
                const PlanetPerturbations other = planet_perturbations(body, t, {}, 0.05);
                EXPECT_EQ(other.mean_anomaly_rad, d.mean_anomaly_rad);
                EXPECT_EQ(other.radius_au, d.radius_au);
            }
        }
    }
}

}  // namespace
}  // namespace korvalis
