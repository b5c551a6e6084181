#pragma once
// One step of an ephemeris as the tables write it: F2's line, the place of
// date and at the star-table epoch, and the place on the observer's horizon.
#include <optional>

#include "stars/ephemeris_lines.h"
#include "stars/ephemeris_place.h"

namespace korvalis {

struct EphemerisStep {
    EphemerisRow row;      // F2's line: the place of the dialog's equinox choice
    EphemerisPlace place;  // of date, and referred to the star-table epoch
    // With the horizon: the tracking display's altitude (unrefracted) and
    // azimuth (north 0, east 90), degrees.
    double altitude = 0;
    double azimuth = 0;
    std::optional<double> distance_au;  // a body's, from the Earth's centre
};

}  // namespace korvalis
