/*
 * Builds the places of a star-like Target for one ephemeris step, and tells a body Target from a
 * star by its number.
 */
#include "stars/ephemeris_place.h"

#include "bodies/body_apparent_place.h"
#include "bodies/planet_position.h"

namespace korvalis {

EphemerisPlace star_ephemeris_place(PrecessionAngles& angles, const Target& target, double epoch_jd,
                                    const ReductionInstant& instant) {
    EphemerisPlace place;
    place.apparent = apparent_place_of_star(angles, target, epoch_jd, instant);
    place.mean = {target.ra_hours, target.dec_degrees};
    place.magnitude = target.magnitude;
    return place;
}

std::optional<int> body_of_target(std::int32_t number) {
    for (int body = 1; body <= moon_body; ++body) {
        // Both values of the flag are tried, since a body can be the Target under either number.
        if (body_target_number(body, false) == number || body_target_number(body, true) == number) return body;
    }
    return std::nullopt;
}

}  // namespace korvalis
