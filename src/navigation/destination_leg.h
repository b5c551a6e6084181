#pragma once
// Distance and chart course from the vessel to the destination.
#include "navigation/dead_reckoning.h"

namespace korvalis {

struct DestinationLeg {
    double distance_nm = 0;     // along the great circle
    double chart_course = 0;    // degrees true, [0, 360)
};

// The course is a plane-chart course (no latitude factor), which is what a
// navigator lays off on a small-area chart. The difference of longitude is
// taken the short way round, so a destination across the date line is not
// steered to round the world.
DestinationLeg destination_leg(const GeoPosition& from, const GeoPosition& to);

}  // namespace korvalis
