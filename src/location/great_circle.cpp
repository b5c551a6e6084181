/*
 * Works out the distance between two points on a sphere by the haversine formula, after turning
 * their degrees into radians.
 */
#include "location/great_circle.h"

#include <algorithm>
#include <cmath>

namespace korvalis {

double great_circle_km(double longitude1, double latitude1, double longitude2, double latitude2) {
    constexpr double radians_per_degree = 3.14159265358979323846 / 180.0;
    const double f1 = latitude1 * radians_per_degree, f2 = latitude2 * radians_per_degree;
    const double df = f2 - f1, dl = (longitude2 - longitude1) * radians_per_degree;
    const double h = std::sin(df / 2) * std::sin(df / 2) + std::cos(f1) * std::cos(f2) * std::sin(dl / 2) * std::sin(dl / 2);
    // For opposite points rounding can lift the root just above 1, where asin would give NaN.
    return 2 * earth_mean_radius_km * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace korvalis
