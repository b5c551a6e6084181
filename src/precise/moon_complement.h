#pragma once
// The Moon of the precise theory: the series of Meeus, Astronomical
// Algorithms, 2nd ed., chapter 47 (src/astro/moon_position.cpp, the classic
// theory's Moon, unchanged) with the terms of ELP/MPP02 (Chapront and Francou
// 2003, fitted to DE405) that it leaves out, so that the place keeps within
// an arcsecond of ELP/MPP02 from 1900 to 2100 where the series alone is 10"
// off (moon_complement_series.cpp).
#include "astro/moon_position.h"

namespace korvalis {

// The complement alone: what ELP/MPP02 adds to the series.
struct MoonComplement {
    double longitude = 0;  // arcseconds
    double latitude = 0;   // arcseconds
    double distance = 0;   // km
};
// t_2000: Julian centuries of TT from JD 2451545.0.
MoonComplement moon_complement(double t_2000);

// The series' place with the complement added: the mean ecliptic and equinox
// of date before nutation, light time inside (degrees, degrees, km).
MoonEclipticPlace moon_precise_ecliptic_place(double t_2000);

}  // namespace korvalis
