/*
 * Both functions build the same Rotation and share its formula for the second coordinate, so they
 * agree on it; the sense enters only as the sign k.
 */
#include "astro/ecliptic_equatorial.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

namespace {

// The sines and cosines both coordinates take.
struct Rotation {
    double k, cos_v, sin_v, sin_e, cos_e, sin_u;
    Rotation(double u, double v, double obliquity, EclipticSense sense)
        : k(static_cast<int>(sense)), cos_v(std::cos(v)) {
        // At a pole of the frame the tangent would be infinite.
        if (std::fabs(cos_v) < 1e-20) cos_v = 1e-20;
        sin_v = std::sin(v);
        sin_e = std::sin(obliquity);
        cos_e = std::cos(obliquity);
        sin_u = std::sin(u);
    }
    // With v = 0, u = pi/2 and k = -1 the sine reduces to sin_e, so the result is the obliquity
    // itself; k = +1 gives its negative.
    double second() const { return safe_arcsin(sin_v * cos_e - k * cos_v * sin_e * sin_u); }
};

}  // namespace

SpherePair ecliptic_equatorial_transform(double u, double v, double obliquity,
                                         EclipticSense sense) {
    const Rotation r(u, v, obliquity, sense);
    const double tan_v = r.sin_v / r.cos_v;
    SpherePair out;
    out.second = r.second();
    // Dividing both arctangent arguments by cos_v keeps the quadrant only while cos_v is positive,
    // so v must lie within +-pi/2. Normalizing turns the -pi/2 of a vertical direction into 3
    // pi/2.
    out.first =
        normalize_radians(full_circle_arctan(r.sin_u * r.cos_e + r.k * tan_v * r.sin_e, std::cos(u)));
    return out;
}

double ecliptic_equatorial_second(double u, double v, double obliquity, EclipticSense sense) {
    return Rotation(u, v, obliquity, sense).second();
}

}  // namespace korvalis
