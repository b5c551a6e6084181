#pragma once
// A position the user points at in the sky, and the table star nearest to it.
#include <cstdint>

#include "astro/altitude_correction.h"
#include "astro/horizon_transform.h"
#include "stars/navigational_star.h"

namespace korvalis {

// Right ascension and declination of date, both in degrees, as the star
// searches measure from them.
struct SkyPoint {
    double ra_degrees = 0;
    double dec_degrees = 0;
};

// The equatorial position of date an observed altitude and azimuth point at:
// dip and refraction come off the altitude first, then the horizon frame of
// the site's latitude turns into hour angle and declination, and the local
// mean sidereal time (seconds) gives the right ascension.
SkyPoint sky_point_from_horizon(HorizonCache& cache, double observed_altitude, double azimuth, double latitude,
                                double lmst_seconds, const ObservingConditions& conditions);

// The table star (0-57) nearest to the point, measured from the table as it
// stands (referred to the table epoch); of stars at the same distance the
// lower number wins.
std::int32_t nearest_table_star(const StarTable& table, SkyPoint point);

}  // namespace korvalis
