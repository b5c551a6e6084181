/*
 * Turns the mean elements of the Sun and the Moon into the two nutation angles. The overload
 * taking MeanElementsOfDate sums both series; the other two gather the elements, from a Sun
 * already computed or from the time alone, and hand over to it. Nothing is kept between calls.
 */
#include "astro/nutation.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

// The elements are passed by position, so their order here must match the members of
// MeanElementsOfDate.
Nutation nutation(const SunOfDate& sun, double t) {
    return nutation(MeanElementsOfDate{sun.mean_longitude, sun.mean_anomaly, sun.moon_mean_longitude,
                                       sun.moon_mean_anomaly, sun.moon_node_longitude},
                    t);
}

Nutation nutation_of_date(double t) { return nutation(mean_elements_of_date(t), t); }

Nutation nutation(const MeanElementsOfDate& mean, double t) {
    // Whole turns in the elements need no removal, since sine and cosine repeat.
    const double L = mean.sun_mean_longitude * degrees_to_radians;
    const double M = mean.sun_mean_anomaly * degrees_to_radians;
    const double Lm = mean.moon_mean_longitude * degrees_to_radians;
    const double Mm = mean.moon_mean_anomaly * degrees_to_radians;
    const double node = mean.moon_node_longitude * degrees_to_radians;
    using std::cos;
    using std::sin;
    // Arc seconds.
    const double psi = -(17.2327 + 0.01737 * t) * sin(node)
                       - (1.2729 + 0.00013 * t) * sin(2 * L)
                       + 0.2088 * sin(2 * node)
                       - 0.2037 * sin(2 * Lm)
                       + (0.1261 - 0.00031 * t) * sin(M)
                       + 0.0675 * sin(Mm)
                       - (0.0497 - 0.00012 * t) * sin(2 * L + M)
                       - 0.0342 * sin(2 * Lm - node)
                       - 0.0261 * sin(2 * Lm + Mm)
                       + 0.0214 * sin(2 * L - M)
                       - 0.0149 * sin(2 * L - 2 * Lm + Mm)
                       + 0.0124 * sin(2 * L - node)
                       + 0.0114 * sin(2 * Lm - Mm);
    // Cosines here, sines above: at node 0 the leading term of psi vanishes while that of eps
    // peaks.
    const double eps = (9.21 + 0.00091 * t) * cos(node)
                       + (0.5522 - 0.00029 * t) * cos(2 * L)
                       - 0.0904 * cos(2 * node)
                       + 0.0884 * cos(2 * Lm)
                       + 0.0216 * cos(2 * L + M)
                       + 0.0183 * cos(2 * Lm - node)
                       + 0.0113 * cos(2 * Lm + Mm)
                       - 0.0093 * cos(2 * L - M)
                       - 0.0066 * cos(2 * L - node);
    // Arc seconds to degrees: 17.2327 becomes about 0.0048.
    return {psi / 3600.0, eps / 3600.0};
}

}  // namespace korvalis
