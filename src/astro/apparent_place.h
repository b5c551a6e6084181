#pragma once
// The mean place of date turned into the apparent place: nutation and annual
// aberration (constant 20.49", from the Sun's true longitude).
#include "astro/equatorial_place.h"

namespace korvalis {

// jd: Julian Date of UT; delta_t_seconds: TDT - UT at that instant. The right
// ascension is not reduced into [0, 24): a star at 23.9999 h may come back at
// 24 h or a little more.
EquatorialPlace apparent_place(double jd, double delta_t_seconds, const EquatorialPlace& mean);
// The same with Delta T of the date from the time scales.
EquatorialPlace apparent_place(double jd, const EquatorialPlace& mean);

}  // namespace korvalis
