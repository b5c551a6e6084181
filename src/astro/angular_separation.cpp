/*
 * Finds the angle between two points on a sphere, keeping the first point's trigonometry in the
 * caller's cache. A flat estimate comes first and decides whether the arccosine is needed.
 */
#include "astro/angular_separation.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

namespace {
constexpr double flat_estimate_limit = 0.00145;  // radians
}  // namespace

double angular_separation(SeparationCache& cache, double lambda1, double phi1, double lambda2,
                          double phi2) {
    // Without filled, a fresh cache would match a first point at 0, 0 and its cos_phi1 of 0 would
    // be used.
    if (!cache.filled || cache.lambda1_degrees != lambda1 || cache.phi1_degrees != phi1) {
        cache.filled = true;
        cache.lambda1_degrees = lambda1;
        cache.phi1_degrees = phi1;
        cache.lambda1 = lambda1 * degrees_to_radians;
        cache.phi1 = phi1 * degrees_to_radians;
        cache.sin_phi1 = std::sin(cache.phi1);
        cache.cos_phi1 = std::cos(cache.phi1);
    }
    const double l2 = lambda2 * degrees_to_radians;
    const double p2 = phi2 * degrees_to_radians;
    // The difference is not wrapped: 359.99 against 0.01 gives nearly two_pi, which fails the flat
    // test, and the periodic cosine below still yields about 0.02 degrees on the equator.
    const double dl = cache.lambda1 - l2;
    const double dp = cache.phi1 - p2;
    double d = std::sqrt(dl * dl + dp * dp);
    if (d > flat_estimate_limit) {
        const double cos_s =
            std::sin(p2) * cache.sin_phi1 + std::cos(p2) * std::cos(dl) * cache.cos_phi1;
        d = safe_arccos(cos_s);
    }
    return d * radians_to_degrees;
}

double angular_separation(double lambda1, double phi1, double lambda2, double phi2) {
    SeparationCache cache;
    return angular_separation(cache, lambda1, phi1, lambda2, phi2);
}

}  // namespace korvalis
