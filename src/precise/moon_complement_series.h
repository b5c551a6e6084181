#pragma once
// The terms of ELP/MPP02 that the Moon's chapter 47 series of Meeus leaves
// out, as data (the generated moon_complement_series.cpp says where they come
// from and how they are truncated).
#include "precise/vsop87_series.h"

namespace korvalis::moon_complement_series {

// ELP/MPP02's mean longitude less Meeus's, arcseconds, by powers of T
// (Julian centuries of TT from J2000.0).
extern const double mean_longitude[5];
// A T^k cos(B + C T) by powers k: longitude and latitude in arcseconds,
// distance in km.
extern const vsop87::Series longitude[6];
extern const vsop87::Series latitude[6];
extern const vsop87::Series distance[6];

}  // namespace korvalis::moon_complement_series
