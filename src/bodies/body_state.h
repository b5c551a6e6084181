#pragma once
// Everything the program keeps about the solar-system body it follows (the
// body slot itself is the program's body_index): the elements of date of all nine bodies, the last position, the
// accepted minor planet and the values typed for one, and the apparent place
// the tracking display reads.
#include <string>

#include "astro/moon_phase.h"
#include "astro/moon_position.h"
#include "astro/moon_topocentric.h"
#include "astro/precession.h"
#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "bodies/minor_planet_elements.h"
#include "bodies/orbital_elements.h"
#include "bodies/planet_position.h"

namespace korvalis {

// The place of a body target of the instant (the tracking display shows
// these for Target numbers above 57 instead of reducing a mean place).
struct BodyPlace {
    double apparent_ra_hours = 0.0;      // true equator and equinox of date, [0, 24)
    double apparent_dec_degrees = 0.0;
    double mean_hour_angle_hours = 0.0;  // of the Target's mean place, [0, 24)
    double julian_epoch = 2000.0;        // Julian epoch of the instant, for the views' labels
};

// The last values typed for an orbit, offered again as the defaults of the
// next entry during the same run.
struct TypedOrbitDefaults {
    std::string name;
    std::string epoch_text = "J2000";
    double elements_jd = 0.0;       // t0; 0 until a date is entered
    double perihelion_jd = 0.0;     // T; 0 until known
    double mean_anomaly = 0.0;      // M0, degrees
    double perihelion_argument = 0.0;
    double node_longitude = 0.0;
    double inclination = 0.0;
    double eccentricity = 0.0;
    double semi_major_axis = 0.0;
    double blue_magnitude = 0.0;
};

struct BodyState {
    OrbitalElementsTable elements;
    PlanetPosition position;
    BodyPlace place;
    std::string body_name;  // upper case, for the window titles
    MinorPlanetElements minor_planet;  // meaningful while minor_planet_active
    TypedOrbitDefaults typed;
    // The precession from the date to the table epoch, cached.
    PrecessionAngles angles;
    // The Moon's place and phase of the instant while it is the body.
    MoonPlace moon;
    TopocentricMoon moon_seen;  // from the observer's site
    MoonPhase moon_phase;
    Lunation lunation;  // of the last phase, so the next step finds its new moon at once
};

}  // namespace korvalis
