#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/angles.h"
#include "bodies/kepler.h"

namespace korvalis {
namespace {

constexpr double last_bits = 1e-13;  // radians: rounding of a few operations on angles up to 2 pi

TEST(SolveKepler, CircularOrbitGivesTheReducedMeanAnomaly) {
    for (double m : {0.0, 0.3, 2.0, 3.14159, 3.5, 6.0, 7.0, -1.0, 100.0}) {
        const double reduced = m - std::floor(m / two_pi) * two_pi;
        const KeplerSolution s = solve_kepler(m, 0.0);
        EXPECT_NEAR(s.eccentric_anomaly, reduced, last_bits) << m;
        EXPECT_NEAR(s.true_anomaly, reduced, last_bits) << m;
        EXPECT_GE(s.true_anomaly, 0.0) << m;
        EXPECT_LT(s.true_anomaly, two_pi) << m;
    }
}

TEST(SolveKepler, ZeroMeanAnomalyIsPerihelion) {
    for (double e : {0.0, 0.2, 0.9673, 0.999999999}) {
        const KeplerSolution s = solve_kepler(0.0, e);
        EXPECT_EQ(s.eccentric_anomaly, 0.0) << e;
        EXPECT_EQ(s.true_anomaly, 0.0) << e;
    }
}

// Kepler's equation holds, and the true anomaly agrees with the eccentric one
// through cos nu = (cos E - e) / (1 - e cos E), for orbits up to the cap.
TEST(SolveKepler, SolvesTheEquationForEveryEccentricity) {
    for (double e : {0.0485, 0.2056, 0.5, 0.9, 0.9673, 0.999, 0.999999999}) {
        for (double m : {1e-6, 0.01, 0.5, 1.5, 3.0, std::numbers::pi, 3.3, 5.0, 6.28}) {
            const KeplerSolution s = solve_kepler(m, e);
            const double big_e = s.eccentric_anomaly;
            EXPECT_NEAR(big_e - e * std::sin(big_e), m, last_bits) << e << " " << m;
            const double cos_nu = (std::cos(big_e) - e) / (1.0 - e * std::cos(big_e));
            EXPECT_NEAR(std::cos(s.true_anomaly), cos_nu, 1e-9) << e << " " << m;
            // Outbound half of the orbit for M below pi, inbound above.
            EXPECT_EQ(s.true_anomaly < std::numbers::pi, m < std::numbers::pi) << e << " " << m;
        }
    }
}

// A root computed independently (Newton's method run to convergence in
// double precision).
TEST(SolveKepler, KnownRootOfAModerateOrbit) {
    const KeplerSolution s = solve_kepler(1.0, 0.5);
    EXPECT_NEAR(s.eccentric_anomaly, 1.4987011335178482, last_bits);
}

TEST(SolveKepler, ImpossibleEccentricitiesStillEnd) {
    const KeplerSolution hyperbolic = solve_kepler(0.5, 1.2);
    EXPECT_TRUE(std::isfinite(hyperbolic.eccentric_anomaly));
    EXPECT_TRUE(std::isfinite(hyperbolic.true_anomaly));
    const KeplerSolution not_a_number = solve_kepler(0.5, std::nan(""));
    EXPECT_TRUE(std::isnan(not_a_number.eccentric_anomaly));
}

}  // namespace
}  // namespace korvalis
