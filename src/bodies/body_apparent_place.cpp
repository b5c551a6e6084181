/*
 * Turns a geocentric ecliptic place into the apparent equatorial one and, separately, estimates
 * brightness. Nutation is added to the longitude first, aberration is worked out from that sum,
 * and the true obliquity then carries the result to the equator. Positions arrive in radians but
 * the solar inputs in degrees, so each input is converted where it is used.
 */
#include "bodies/body_apparent_place.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/ecliptic_equatorial.h"

namespace korvalis {

namespace {

constexpr double aberration_constant = 9.9387e-05;  // radians (20.49552")
constexpr double vanishing = 1e-20;

}  // namespace

BodyApparentPlace body_apparent_place(const PlanetPosition& position, const ApparentPlaceInputs& inputs) {
    const double sun = inputs.sun_true_longitude * degrees_to_radians;
    const double beta = position.geo_latitude;
    const double nutated = position.geo_longitude + inputs.delta_psi * degrees_to_radians;
    // A body at an ecliptic pole has no longitude to aberrate; the floor
    // keeps the quotient finite there.
    const double cos_beta = std::fabs(std::cos(beta)) < vanishing ? vanishing : std::cos(beta);

    BodyApparentPlace place;
    // A body on the ecliptic opposite the Sun has a cosine of -1 and moves forward by the full
    // constant; near conjunction it moves back as much.
    place.ecliptic_longitude = nutated - aberration_constant * std::cos(sun - nutated) / cos_beta;
    place.ecliptic_latitude = beta - aberration_constant * std::sin(sun - nutated) * std::sin(beta);
    const SpherePair equatorial =
        ecliptic_equatorial_transform(place.ecliptic_longitude, place.ecliptic_latitude,
                                      inputs.true_obliquity * degrees_to_radians, EclipticSense::ecliptic_to_equatorial);
    place.right_ascension = equatorial.first * radians_to_hours;
    place.declination = equatorial.second * radians_to_degrees;
    return place;
}

// apparent_longitude is in radians, as body_apparent_place returns it; latitudes play no part in
// the phase.
double body_magnitude(const PlanetPosition& position, double apparent_longitude, double magnitude_1au) {
    const double phase = 0.5 + 0.5 * std::cos(apparent_longitude - position.helio_longitude);
    // At the exact inferior conjunction no lit part faces the Earth.
    const double lit = phase < vanishing ? vanishing : phase;
    // A half-lit body comes out 0.75 magnitude fainter than a full one, and the floor of 1e-20
    // adds 50 magnitudes instead of an infinity.
    return 5.0 * std::log10(position.radius * position.distance / std::sqrt(lit)) + magnitude_1au;
}

}  // namespace korvalis
