#pragma once
// The Moon seen from a place on the Earth's surface: the geocentric place
// moved by the observer's parallax (the Earth's figure from J. Meeus,
// Astronomical Algorithms, 2nd ed., chapters 11 and 40), and its altitude and
// azimuth. The parallax in altitude reaches a degree near the horizon.
#include "astro/moon_position.h"

namespace korvalis {

struct MoonObserver {
    double latitude = 0;     // degrees, geodetic, north positive
    double longitude = 0;    // degrees, east positive
    double elevation_m = 0;  // metres above sea level
};

struct TopocentricMoon {
    double right_ascension = 0;  // hours, apparent, true equator and equinox of date
    double declination = 0;      // radians
    double hour_angle = 0;       // hours, [0, 24), westward
    double distance_km = 0;      // observer to the Moon's centre
    double semi_diameter = 0;    // radians, as seen by the observer
    double azimuth = 0;          // degrees from north through east, [0, 360)
    double altitude = 0;         // degrees, true (no refraction)
};

// Greenwich apparent sidereal time in hours, [0, 24), for a Julian Date of
// UT: the mean one with the equation of the equinoxes from the program's
// nutation. delta_t_seconds: TDT - UT.
double greenwich_apparent_sidereal_hours(double jd, double delta_t_seconds);

// `moon` must be the geocentric place at the instant whose Greenwich
// apparent sidereal time (hours) is given.
TopocentricMoon moon_topocentric(const MoonPlace& moon, double greenwich_sidereal_hours,
                                 const MoonObserver& observer);

// Both together for a Julian Date of UT.
TopocentricMoon moon_topocentric_place(double jd, double delta_t_seconds,
                                       const MoonObserver& observer);

}  // namespace korvalis
