#pragma once
// Nutation in longitude and obliquity: a short series of 13 and 9 terms whose
// arguments are the mean elements of the Sun and the Moon.
#include "astro/sun_of_date.h"

namespace korvalis {

struct Nutation {
    double in_longitude = 0;  // delta psi, degrees
    double in_obliquity = 0;  // delta epsilon, degrees
};

// `sun` must be sun_of_date(t1900) of the same instant: its mean longitudes,
// anomalies and node are the arguments. t1900 in Julian centuries from
// 1900 January 0.5.
Nutation nutation(const SunOfDate& sun, double t1900);
// The same from the mean elements alone.
Nutation nutation(const MeanElementsOfDate& mean, double t1900);
// The same for t1900 with nothing at hand: the mean elements of that instant.
Nutation nutation_of_date(double t1900);

}  // namespace korvalis
