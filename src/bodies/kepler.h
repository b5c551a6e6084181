#pragma once
// Kepler's equation of the elliptic orbit.

namespace korvalis {

// The largest eccentricity an orbit may have here; typed elements are capped
// to it, and the solver holds any larger one to it so it always converges.
inline constexpr double max_eccentricity = 0.999999999;

struct KeplerSolution {
    double eccentric_anomaly;  // E, radians in [0, 2 pi) up to the last bit
    double true_anomaly;       // nu, radians in [0, 2 pi)
};

// Solves E - e sin E = M for the mean anomaly M (radians, any value) and the
// eccentricity e, and gives the true anomaly of E.
KeplerSolution solve_kepler(double mean_anomaly, double eccentricity);

}  // namespace korvalis
