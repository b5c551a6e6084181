#pragma once
// The apparent place and magnitude of a body from its geocentric place.
#include "bodies/planet_position.h"

namespace korvalis {

// The quantities of the instant the reduction needs (the solar record).
struct ApparentPlaceInputs {
    double sun_true_longitude = 0.0;  // degrees
    double delta_psi = 0.0;           // nutation in longitude, degrees
    double true_obliquity = 0.0;      // degrees
};

struct BodyApparentPlace {
    double ecliptic_longitude = 0.0;  // radians, with nutation and aberration
    double ecliptic_latitude = 0.0;   // radians
    double right_ascension = 0.0;     // hours in [0, 24)
    double declination = 0.0;         // degrees
};

// Nutation in longitude and annual aberration added to the light-time
// corrected geocentric place, then turned to the true equator of date.
BodyApparentPlace body_apparent_place(const PlanetPosition& position, const ApparentPlaceInputs& inputs);

// Visual magnitude from the distances and the phase: the illuminated
// fraction follows from the angle between the apparent geocentric and the
// heliocentric longitudes.
double body_magnitude(const PlanetPosition& position, double apparent_longitude, double magnitude_1au);

}  // namespace korvalis
