#pragma once
// Great-circle angle between two points of a sphere, each given as a
// longitude-like and a latitude-like coordinate in degrees (two places, or
// two stars with right ascension in degrees).
namespace korvalis {

// The first point of the last call with its radians and trigonometry: a star
// search measures many points from one centre.
struct SeparationCache {
    bool filled = false;
    double lambda1_degrees = 0, phi1_degrees = 0;
    double lambda1 = 0, phi1 = 0;  // radians
    double sin_phi1 = 0, cos_phi1 = 0;
};

// Separation in degrees. Below 0.00145 radians (about 5') the plain distance
// sqrt(dlambda^2 + dphi^2) is returned, without a cos(phi) factor, because the
// arccosine loses its precision there.
double angular_separation(SeparationCache& cache, double lambda1, double phi1, double lambda2,
                          double phi2);
// The same with a cache of its own for one call.
double angular_separation(double lambda1, double phi1, double lambda2, double phi2);

}  // namespace korvalis
