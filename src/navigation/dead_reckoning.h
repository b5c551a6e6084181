#pragma once
// The dead-reckoning position: always worked from the fix, never accumulated,
// so rounding cannot creep in however long the run lasts.
#include "navigation/navigation_state.h"

namespace korvalis {

struct GeoPosition {
    double longitude = 0;  // degrees east, (-180, 180]
    double latitude = 0;   // degrees north, [-90, 90]
};

// Longitude into (-180, 180]; exactly -180 comes back as +180.
double reduce_longitude(double longitude);

// Where course, speed and drift have carried the vessel from the fix by the
// Julian Date (UT) `jd`. A run across a pole comes down the opposite meridian.
GeoPosition dead_reckoning_position(const NavigationState& nav, double jd);

}  // namespace korvalis
