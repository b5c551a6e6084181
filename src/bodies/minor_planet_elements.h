#pragma once
// Osculating elements of a minor planet (from the catalog or typed in),
// referred to the ecliptic and equinox of a standard epoch, and their
// reduction to the mean ecliptic and equinox of date.
#include <cstdint>
#include <string>

#include "bodies/orbital_elements.h"

namespace korvalis {

struct MinorPlanetElements {
    std::string name;                 // upper case
    std::int16_t catalog_number = 0;  // 0 for typed elements
    double ecliptic_epoch_jd = 0.0;   // standard epoch of the ecliptic and equinox
    double elements_jd = 0.0;         // t0, the osculation date
    double mean_anomaly = 0.0;        // M0 at t0, degrees
    double daily_motion = 0.0;        // n, degrees per day
    double perihelion_argument = 0.0; // omega, degrees
    double eccentricity = 0.0;
    double inclination = 0.0;         // degrees
    double node_longitude = 0.0;      // degrees
    double semi_major_axis = 0.0;     // AU
    double blue_magnitude = 0.0;      // B at 1 AU
    bool absolute_magnitude = false;  // blue_magnitude holds H (the catalog says so)
};

// Body 9's elements of date: the orbit precessed from the elements' ecliptic
// epoch to the instant (jd of UT), the mean longitude carried from t0 to jde
// (dynamical time). The angular diameter is 0 and the magnitude is B.
OrbitalElements minor_planet_elements_of_date(const MinorPlanetElements& elements, double jd, double jde);

}  // namespace korvalis
