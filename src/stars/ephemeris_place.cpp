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
    for (int body = 1; body <= body_count; ++body) {
        if (body_target_number(body, false) == number || body_target_number(body, true) == number) return body;
    }
    return std::nullopt;
}

EphemerisPlace body_ephemeris_place(int body, const MinorPlanetElements* minor_planet, double jd,
                                    const SolarData& solar, const SunOfDate& sun, OrbitalElementsTable& elements,
                                    PrecessionAngles& angles, double epoch_jd) {
    elements_of_date(solar.t_1900, minor_planet != nullptr, elements);
    if (minor_planet != nullptr) elements[comet_body] = minor_planet_elements_of_date(*minor_planet, jd, solar.jde);
    const PlanetPosition position = planet_position(body, solar.t_1900, elements, sun);
    const BodyApparentPlace seen =
        body_apparent_place(position, {sun.true_longitude, solar.delta_psi, solar.epsilon_true});
    EphemerisPlace place;
    place.apparent = {seen.right_ascension, seen.declination};
    place.mean = precess(angles, jd, place.apparent, ProperMotion{}, epoch_jd);
    place.magnitude = body_magnitude(position, seen.ecliptic_longitude, elements[body].magnitude_1au);
    return place;
}

}  // namespace korvalis
