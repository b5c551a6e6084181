#pragma once
// The rules that turn a catalog record or typed values into the accepted
// elements of a minor planet.
#include <cstdint>
#include <string>
#include <string_view>

#include "bodies/body_state.h"
#include "bodies/minor_planet_catalog.h"

namespace korvalis {

// The standard epoch of an orbit's ecliptic and equinox, from its text:
// "B1950" Besselian, "J2000" Julian, a bare year Julian above 1950 and
// Besselian otherwise (so "1950" is B1950.0).
struct EclipticEpoch {
    double jd = 0.0;
    bool julian = true;
    double year = 2000.0;
};
EclipticEpoch ecliptic_epoch_of_text(std::string_view text);
// "J" or "B".
std::string_view epoch_letter(const EclipticEpoch& epoch);

// The eccentricity an orbit is held to: 1 or more (or no number at all)
// becomes the largest ellipse the program follows; below 0 becomes a circle.
double capped_eccentricity(double eccentricity);

// B as it is kept: a whole number of hundredths, halves to even.
double rounded_blue_magnitude(double blue_magnitude);

// Whether typed values make an orbit the program can follow (a > 0 and
// every value a number): the daily motion divides by a.
bool is_followable_orbit(const TypedOrbitDefaults& typed);

// The elements of typed values. With `from_perihelion_date` the mean anomaly
// follows from t0 and the perihelion date T; otherwise T is the perihelion
// nearest t0. The typed values get the derived one back (M0 or T) and B
// rounded, so the next entry offers them.
MinorPlanetElements typed_orbit_elements(TypedOrbitDefaults& typed, bool from_perihelion_date);

// The elements of catalog record `number` under the catalog's header.
MinorPlanetElements catalog_orbit_elements(const MinorPlanetRecord& record, std::int32_t number,
                                           const MinorPlanetCatalogHeader& header);

}  // namespace korvalis
