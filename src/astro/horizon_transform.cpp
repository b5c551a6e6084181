/*
 * Converts hour angle and declination to azimuth and altitude, or back, with one set of spherical
 * formulas. The two named wrappers pick the direction, which changes only the unit of the first
 * coordinate on its way in and out. The caller's cache carries the latitude's sine and cosine from
 * call to call.
 */
#include "astro/horizon_transform.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

HorizonPair horizon_transform(HorizonCache& cache, double first, double second,
                              double latitude, HorizonDirection direction) {
    if (!cache.filled || cache.latitude_degrees != latitude) {
        const double phi = latitude * degrees_to_radians;
        cache.filled = true;
        cache.latitude_degrees = latitude;
        cache.sin_latitude = std::sin(phi);
        cache.cos_latitude = std::cos(phi);
    }
    const bool to_horizon = direction == HorizonDirection::to_horizon;
    const double a = first * (to_horizon ? hours_to_radians : degrees_to_radians);
    const double b = second * degrees_to_radians;
    const double sin_b = std::sin(b);
    // Sine of the second output, the altitude or the declination, from the cosine rule; the first
    // output is then solved from the same triangle.
    const double c = sin_b * cache.sin_latitude + std::cos(b) * cache.cos_latitude * std::cos(a);
    const double out2 = safe_arcsin(c);
    // At the zenith or at a pole the direction is undefined; the floor makes
    // it come out as 0 or 180 degrees.
    double q = std::cos(out2) * cache.cos_latitude;
    if (q < 1e-20) q = 1e-20;
    double out1 = safe_arccos((sin_b - cache.sin_latitude * c) / q);
    // The arccosine covers only half a circle, and the sign of sin(a) picks the half. At latitude
    // 45 and declination 0, an hour angle of 6 h gives 90 degrees, turned into azimuth 270, due
    // west; going back, azimuth 270 has a negative sine and stays at 90 degrees, or 6 h.
    if (std::sin(a) > 0) out1 = two_pi - out1;
    const double out1_degrees = normalize_degrees(out1 * radians_to_degrees);
    HorizonPair result;
    result.first = to_horizon ? out1_degrees : out1_degrees / degrees_per_hour;
    result.second = out2 * radians_to_degrees;
    return result;
}

HorizonPosition horizon_from_hour_angle(HorizonCache& cache, double hour_angle,
                                        double declination, double latitude) {
    const HorizonPair p =
        horizon_transform(cache, hour_angle, declination, latitude, HorizonDirection::to_horizon);
    return {p.first, p.second};
}

HourAngleDeclination hour_angle_from_horizon(HorizonCache& cache, double azimuth,
                                             double altitude, double latitude) {
    const HorizonPair p =
        horizon_transform(cache, azimuth, altitude, latitude, HorizonDirection::to_equatorial);
    return {p.first, p.second};
}

}  // namespace korvalis
