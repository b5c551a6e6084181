/*
 * Converts right ascensions into the hour angles of navigation and picks the label of the
 * altitude.
 */
#include "stars/hour_angles.h"

#include "astro/angles.h"

namespace korvalis {

double sidereal_hour_angle_degrees(double ra_hours) { return 360.0 - degrees_per_hour * ra_hours; }

double greenwich_hour_angle_degrees(double gast_seconds, double ra_hours) {
    // Sidereal time gains one degree in 240 seconds: 21600 s at 8 h gives 90 - 120 = -30, wrapped
    // to 330.
    return normalize_degrees(gast_seconds / 240.0 - degrees_per_hour * ra_hours);
}

double local_hour_angle_hours(double local_sidereal_seconds, double ra_hours) {
    return normalize_hours(local_sidereal_seconds / 3600.0 - ra_hours);
}

std::string_view apparent_altitude_label(double elevation_m) { return elevation_m != 0.0 ? "[Hs]" : "[Ho]"; }

}  // namespace korvalis
