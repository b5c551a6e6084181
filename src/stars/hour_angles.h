#pragma once
// The hour angles of celestial navigation the target display shows.
#include <string_view>

namespace korvalis {

// Sidereal hour angle 360 - 15 RA in degrees, left unreduced as the almanac
// prints it: a right ascension of 0 h is 360, not 0.
double sidereal_hour_angle_degrees(double ra_hours);

// Greenwich hour angle in [0, 360) from the Greenwich apparent sidereal time
// in seconds and a right ascension in hours.
double greenwich_hour_angle_degrees(double gast_seconds, double ra_hours);

// The local hour angle in hours, [0, 24), from the local sidereal time in
// seconds; the apparent place takes the apparent sidereal time, the mean
// place the mean one.
double local_hour_angle_hours(double local_sidereal_seconds, double ra_hours);

// The navigator's name for the apparent altitude: seen from sea level it is
// the observed altitude [Ho]; from any height it is still the sextant
// altitude [Hs], before the dip is taken off.
std::string_view apparent_altitude_label(double elevation_m);

}  // namespace korvalis
