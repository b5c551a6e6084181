#include "navigation/dead_reckoning.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

double reduce_longitude(double longitude) {
    // fmod is exact, so this agrees with stepping by 360 but cannot spin for
    // ever on the huge longitudes a fix right at a pole produces.
    double reduced = std::fmod(longitude, 360.0);
    if (reduced <= -180.0) reduced += 360.0;
    if (reduced > 180.0) reduced -= 360.0;
    return reduced;
}

GeoPosition dead_reckoning_position(const NavigationState& nav, double jd) {
    const double hours = hours_since_fix(nav, jd);
    const double speed = nav.speed_knots / 60.0;  // degrees of arc per hour
    const double drift = nav.drift_speed_knots / 60.0;
    const double course = nav.course * degrees_to_radians;
    const double set = nav.drift_direction * degrees_to_radians;

    double latitude = normalize_degrees(nav.fix_latitude + (speed * std::cos(course) + drift * std::cos(set)) * hours);
    double longitude = nav.fix_longitude + (speed * std::sin(course) + drift * std::sin(set)) /
                                               std::cos(nav.fix_latitude * degrees_to_radians) * hours;
    if (latitude >= 270.0 && latitude <= 360.0) {
        latitude -= 360.0;
    } else if (latitude >= 90.0 && latitude <= 270.0) {
        latitude = 180.0 - latitude;
        longitude += 180.0;
    }
    return {reduce_longitude(longitude), latitude};
}

}  // namespace korvalis
