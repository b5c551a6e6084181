#pragma once
// Pluto's heliocentric place of the precise theory: Chebyshev series fitted
// to JPL's DE431 over 1800-2400 (tools/pluto-fit/pluto_fit.py writes the
// coefficients into pluto_fit_series.cpp, which states the fit's source,
// sampling and residuals). Within 0.11" of DE431 seen from the Earth.
#include "precise/vsop87.h"

namespace korvalis {

inline constexpr int pluto_fit_terms = 18;

// One segment: the x, y and z series in x = 2 (t - start) / length - 1.
struct PlutoFitSegment {
    double coordinates[3][pluto_fit_terms];
};

struct PlutoFitSeries {
    double first_jd_tt;   // the first segment's start
    double segment_days;  // every segment's length
    int segment_count;
    const PlutoFitSegment* segments;

    double last_jd_tt() const { return first_jd_tt + segment_days * segment_count; }
};

extern const PlutoFitSeries pluto_fit_series;

// Whether the series covers the instant (Julian Date of TT): from the first
// segment's start up to, not including, the last one's end.
bool pluto_fit_covers(double jd_tt);

// The heliocentric place (Pluto's system barycentre less the Sun), ICRF
// axes (those of the GCRS), au. jd_tt: Julian Date of TT within the series'
// span; the end segments carry on a few days past the ends for the light
// time of an instant near them, and say nothing of years beyond.
Vector3 pluto_fit_heliocentric(double jd_tt);

}  // namespace korvalis
