/*
 * Picks the segment an instant falls in, scales the time within it to [-1, 1) and sums one
 * Chebyshev series for each axis.
 */
#include "precise/pluto_fit.h"

#include <algorithm>
#include <cmath>

namespace korvalis {

namespace {

// Clenshaw's recurrence for a series whose first coefficient counts whole.
double chebyshev_sum(const double (&c)[pluto_fit_terms], double x) {
    double b1 = 0, b2 = 0;
    for (int j = pluto_fit_terms - 1; j >= 1; --j) {
        const double b0 = 2.0 * x * b1 - b2 + c[j];
        b2 = b1;
        b1 = b0;
    }
    return x * b1 - b2 + c[0];
}

}  // namespace

bool pluto_fit_covers(double jd_tt) {
    return jd_tt >= pluto_fit_series.first_jd_tt && jd_tt < pluto_fit_series.last_jd_tt();
}

Vector3 pluto_fit_heliocentric(double jd_tt) {
    const PlutoFitSeries& s = pluto_fit_series;
    const double offset = jd_tt - s.first_jd_tt;
    // Instants outside the span are held to the first or last segment, and x then leaves that
    // range: a tenth of a segment before the start gives k = 0 and x = -1.2.
    const int k = std::clamp(static_cast<int>(std::floor(offset / s.segment_days)), 0, s.segment_count - 1);
    const double x = 2.0 * (offset - k * s.segment_days) / s.segment_days - 1.0;
    const PlutoFitSegment& segment = s.segments[k];
    return {chebyshev_sum(segment.coordinates[0], x), chebyshev_sum(segment.coordinates[1], x),
            chebyshev_sum(segment.coordinates[2], x)};
}

}  // namespace korvalis
