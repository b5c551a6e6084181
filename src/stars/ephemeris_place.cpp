/*
 * Gives a step's apparent and mean place with its magnitude: for a star by reduction from the
 * Target's mean place, for the Sun from solar data already worked out.
 */
#include "stars/ephemeris_place.h"

#include "bodies/body_apparent_place.h"
#include "bodies/planet_position.h"

#include <cmath>
#include <numbers>

namespace korvalis {

EphemerisPlace star_ephemeris_place(PrecessionAngles& angles, const Target& target, double epoch_jd,
                                    const ReductionInstant& instant) {
    EphemerisPlace place;
    place.apparent = apparent_place_of_star(angles, target, epoch_jd, instant);
    // Copied as it stands, so the mean place stays the same from step to step.
    place.mean = {target.ra_hours, target.dec_degrees};
    place.magnitude = target.magnitude;
    return place;
}

EphemerisPlace sun_ephemeris_place(const SolarData& solar, const SunOfDate& sun) {
    constexpr double radians_to_hours = 12.0 / std::numbers::pi;
    constexpr double radians_to_degrees_here = 180.0 / std::numbers::pi;
    EphemerisPlace place;
    place.apparent = {solar.sun_ra, solar.sun_dec};
    double ra = std::atan2(sun.y_of_epoch, sun.x_of_epoch) * radians_to_hours;
    // atan2 gives -12 to 12 hours; -1.5 becomes 22.5.
    if (ra < 0.0) ra += 24.0;
    const double dec =
        std::atan2(sun.z_of_epoch, std::hypot(sun.x_of_epoch, sun.y_of_epoch)) * radians_to_degrees_here;
    place.mean = {ra, dec};
    place.magnitude = sun_visual_magnitude;
    return place;
}

std::optional<int> body_of_target(std::int32_t number) {
    // Both numbers body_target_number gives for a body are tried, and the lowest matching body
    // wins.
    for (int body = 1; body <= moon_body; ++body) {
        if (body_target_number(body, false) == number || body_target_number(body, true) == number) return body;
    }
    return std::nullopt;
}

}  // namespace korvalis
