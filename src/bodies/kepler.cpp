#include "bodies/kepler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/angles.h"

namespace korvalis {

namespace {

// Newton's method normally ends in a handful of steps; the bracketing below
// guarantees progress, so this many steps always reach the last bit.
constexpr int max_steps = 100;

// A tiny negative angle reduces to the full circle itself; that is 0.
double reduced_radians(double x) {
    const double r = normalize_radians(x);
    return r >= two_pi ? 0.0 : r;
}

}  // namespace

KeplerSolution solve_kepler(double mean_anomaly, double eccentricity) {
    const double m = reduced_radians(mean_anomaly);
    const double e = std::clamp(eccentricity, 0.0, max_eccentricity);
    // The residual cannot be formed more exactly than the rounding of M itself.
    const double tolerance = 4.0 * std::numeric_limits<double>::epsilon() * std::max(1.0, m);

    // The root lies within e of M; Newton's steps that leave the bracket are
    // replaced by halving it, so that orbits near e = 1 converge too.
    double low = m - e;
    double high = m + e;
    double big_e = m;
    for (int step = 0; step < max_steps; ++step) {
        const double f = big_e - e * std::sin(big_e) - m;
        if (std::fabs(f) <= tolerance) break;
        if (f < 0.0) {
            low = big_e;
        } else {
            high = big_e;
        }
        double next = big_e - f / (1.0 - e * std::cos(big_e));
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        if (next == big_e) break;
        big_e = next;
    }

    // The half-angle form, written with atan2 so that E = pi needs no tangent.
    const double nu = 2.0 * std::atan2(std::sqrt(1.0 + e) * std::sin(big_e / 2.0), std::sqrt(1.0 - e) * std::cos(big_e / 2.0));
    return {big_e, reduced_radians(nu)};
}

}  // namespace korvalis
