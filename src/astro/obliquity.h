#pragma once
// Mean obliquity of the ecliptic (IAU 1980 cubic).
namespace korvalis {

// t_2000: Julian centuries of dynamical time from JD 2451545.0. Degrees.
double mean_obliquity(double t_2000);

}  // namespace korvalis
