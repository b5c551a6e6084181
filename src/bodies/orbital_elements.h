#pragma once
// Orbital elements of date of the bodies 1 (Mercury) to 9 (the comet slot),
// referred to the mean ecliptic and equinox of date.
#include <array>
#include <string_view>

#include "bodies/mean_elements.h"

namespace korvalis {

struct OrbitalElements {
    double mean_longitude = 0.0;        // L, degrees in [0, 360)
    double daily_motion = 0.0;          // n, degrees per day
    double perihelion_longitude = 0.0;  // degrees
    double eccentricity = 0.0;
    double inclination = 0.0;           // degrees
    double node_longitude = 0.0;        // degrees
    double semi_major_axis = 0.0;       // AU
    double diameter_1au = 0.0;          // arc seconds; 0 for a minor planet
    double magnitude_1au = 0.0;         // V(1,0), or the blue magnitude of a minor planet
    double mean_anomaly_rad = 0.0;      // M at the time retarded by the last pass's light time
};

// One record per body, addressed by the body number 1-9.
class OrbitalElementsTable {
public:
    OrbitalElements& operator[](int body) { return bodies_.at(index_of(body)); }
    const OrbitalElements& operator[](int body) const { return bodies_.at(index_of(body)); }

private:
    static std::size_t index_of(int body) { return static_cast<std::size_t>(body - 1); }
    std::array<OrbitalElements, body_count> bodies_{};
};

// Elements of body 1-9 from the mean element table at t_1900 Julian centuries
// of dynamical time from 1900 January 0.5. Body 9 is the comet Halley with
// its own a, diameter and magnitude. The mean anomaly is left at 0: the
// position computation forms it for its light time.
OrbitalElements elements_of_date(int body, double t_1900);

// Fills bodies 1-9; body 9 only when no minor planet occupies it (its
// elements then come from the minor planet's reduction), and the comet's
// values come back whenever it does not.
void elements_of_date(double t_1900, bool minor_planet_active, OrbitalElementsTable& elements);

// Mean daily motion in degrees per day of an orbit of semi-major axis a AU
// (the Gaussian constant, the mass of the body neglected).
double daily_motion_of(double semi_major_axis);

// "Mercury" ... "Pluto" for bodies 1-8; any other number gives "Pluto".
std::string_view planet_name(int body);

// The Target number of a body: 100 + the planet's number counted with the
// Earth as 3 (Mercury 101, Venus 102, Mars 104 ... Pluto 109), 110 for the
// comet, 200 for a minor planet in body 9, 111 for the Moon.
int body_target_number(int body, bool minor_planet_active);

}  // namespace korvalis
