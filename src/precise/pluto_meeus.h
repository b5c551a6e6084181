#pragma once
// Pluto's heliocentric place from Meeus, Astronomical Algorithms (2nd ed.),
// chapter 37: 43 periodic terms fitted to the DE200 ephemeris, valid from
// 1885 to 2099 (within 2.6" of DE431 there; half a degree off by 1800 and
// by 2140). The precise theory's Pluto is pluto_fit.h's; this series is kept
// with its worked example.
#include "precise/vsop87.h"

namespace korvalis {

struct PlutoHeliocentric {
    double longitude = 0;  // degrees, ecliptic and equinox of J2000.0 (FK5)
    double latitude = 0;   // degrees
    double radius = 0;     // au
};

// jd_tt: Julian Date of TT.
PlutoHeliocentric pluto_heliocentric(double jd_tt);

// The same as rectangular coordinates, ecliptic and equinox of J2000.0, au.
Vector3 pluto_heliocentric_vector(double jd_tt);

}  // namespace korvalis
