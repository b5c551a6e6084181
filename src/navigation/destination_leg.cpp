/*
 * Gives a great-circle distance, at 60 nautical miles to the degree, and beside it a course worked
 * on a flat chart.
 */
#include "navigation/destination_leg.h"

#include "astro/angles.h"
#include "astro/angular_separation.h"

namespace korvalis {

DestinationLeg destination_leg(const GeoPosition& from, const GeoPosition& to) {
    DestinationLeg leg;
    leg.distance_nm = angular_separation(from.longitude, from.latitude, to.longitude, to.latitude) * 60.0;
    // From 179 to -179 the raw -358 reduces to +2, so east stays positive.
    const double east = reduce_longitude(to.longitude - from.longitude) * degrees_to_radians;
    const double north = (to.latitude - from.latitude) * degrees_to_radians;
    leg.chart_course = normalize_degrees(full_circle_arctan(east, north) * radians_to_degrees);
    return leg;
}

}  // namespace korvalis
