#pragma once
// Heliocentric and geocentric place of a planet, the comet or a minor planet
// from its elements of date, corrected for light time.
#include "astro/sun_of_date.h"
#include "bodies/orbital_elements.h"

namespace korvalis {

struct PlanetPosition {
    double helio_longitude = 0.0;  // l, radians in [0, 2 pi), geometric
    double helio_latitude = 0.0;   // b, radians, geometric
    double radius = 0.0;           // r, AU, geometric
    double geo_longitude = 0.0;    // lambda, radians in [0, 2 pi), corrected for light time
    double geo_latitude = 0.0;     // beta, radians, corrected for light time
    double distance = 0.0;         // Delta, AU, geometric
    double geo_longitude_geometric = 0.0;
    double geo_latitude_geometric = 0.0;
    double diameter = 0.0;  // apparent angular diameter, arc seconds
};

// Place of body 1-9 at t_1900 Julian centuries of dynamical time from
// 1900 January 0.5, referred to the mean ecliptic and equinox of date.
// `elements` are the elements of date of all nine bodies; each body's
// mean_anomaly_rad is set for the time retarded by the light time of the last
// pass. `sun` is the Sun of the same instant (the Earth's place and mean
// anomaly). Bodies 1-7 are perturbed; Pluto and body 9 follow plain ellipses.
PlanetPosition planet_position(int body, double t_1900, OrbitalElementsTable& elements, const SunOfDate& sun);

}  // namespace korvalis
