/*
 * Rotates a direction between the two frames with one pair of formulas, in which the sense appears
 * only as the sign k of the sin_e terms.
 */
#include "astro/ecliptic_equatorial.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

SpherePair ecliptic_equatorial_transform(double u, double v, double obliquity,
                                         EclipticSense sense) {
    const double k = static_cast<int>(sense);
    double cos_v = std::cos(v);
    // At a pole of the frame the tangent would be infinite.
    if (std::fabs(cos_v) < 1e-20) cos_v = 1e-20;
    const double sin_v = std::sin(v);
    const double tan_v = sin_v / cos_v;
    const double sin_e = std::sin(obliquity);
    const double cos_e = std::cos(obliquity);
    const double sin_u = std::sin(u);
    SpherePair out;
    out.second = safe_arcsin(sin_v * cos_e - k * cos_v * sin_e * sin_u);
    // full_circle_arctan gives -half_pi for a direction straight down, and normalizing turns that
    // into three quarters of a circle.
    out.first =
        normalize_radians(full_circle_arctan(sin_u * cos_e + k * tan_v * sin_e, std::cos(u)));
    return out;
}

}  // namespace korvalis
