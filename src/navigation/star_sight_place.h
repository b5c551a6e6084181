#pragma once
// Where a navigational star stands in the sky of a place at an instant, as
// the sight reduction and the list of visible stars both need it.
#include "astro/horizon_transform.h"
#include "stars/navigational_star.h"

namespace korvalis {

// Greenwich apparent sidereal time in seconds, [0, 86400), from the mean one:
// the equation of the equinoxes by its leading term in the Moon's node.
// jd: Julian Date of UT.
double apparent_sidereal_time_of(double jd, double gmst_seconds);

// True (geometric) altitude and azimuth of an apparent place of date (right
// ascension in hours, declination in degrees) at the Julian Date (UT) `jd`
// for the place (longitude east, latitude north, degrees), the hour angle
// taken from the apparent sidereal time above.
HorizonPosition horizon_place_of(double right_ascension, double declination, double jd, double longitude,
                                 double latitude);

// True (geometric) altitude and azimuth of table star `star`, referred to the
// table epoch `epoch_jd`, at the Julian Date (UT) `jd` for the place
// (longitude east, latitude north, degrees).
HorizonPosition star_horizon_place(const NavigationalStar& star, int number, double epoch_jd, double jd,
                                   double longitude, double latitude);

}  // namespace korvalis
