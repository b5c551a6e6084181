#pragma once
// Where the Sun, the Moon or a planet stands in the sky of a place at an instant, and
// the size and nearness of its disc, for a sight of it: the program's own
// apparent geocentric places, so the computed altitude is the geocentric one
// the altitude corrections bring the observed altitude to.
#include "astro/altitude_correction.h"
#include "astro/horizon_transform.h"
#include "navigation/sight_body.h"
#include "precise/place_theory.h"

namespace korvalis {

struct BodySightPlace {
    HorizonPosition computed;  // true geocentric altitude and azimuth, degrees
    BodyDisc disc;             // semi-diameter and horizontal parallax, degrees; limb left at the centre
};

// body: any but SightBody::star; jd: Julian Date of UT; the place:
// longitude east and latitude north in degrees. The apparent places are the
// theory's; the discs (semi-diameter, parallax) follow from its distances.
BodySightPlace body_sight_place(SightBody body, double jd, double longitude, double latitude,
                                const PlaceTheory& theory);

}  // namespace korvalis
