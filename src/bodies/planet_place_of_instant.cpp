/*
 * Computes a planet's apparent place for one instant by running the steps in order of need: time,
 * Sun, elements, position, nutation and apparent place.
 */
#include "bodies/planet_place_of_instant.h"

#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/sun_of_date.h"
#include "bodies/body_apparent_place.h"
#include "bodies/orbital_elements.h"
#include "bodies/planet_position.h"

namespace korvalis {

PlanetPlaceOfInstant planet_place_of_instant(int body, double jd, double delta_t_seconds) {
    const double t_2000 = (jd + delta_t_seconds / 86400.0 - 2451545.0) / 36525.0;
    // The two time scales start exactly one Julian century of 36525 days apart; the obliquity
    // takes t_2000, the other steps t_1900.
    const double t_1900 = t_2000 + 1.0;
    const SunOfDate sun = sun_of_date(t_1900);
    OrbitalElementsTable elements;
    elements_of_date(t_1900, false, elements);
    const PlanetPosition position = planet_position(body, t_1900, elements, sun);
    const Nutation n = nutation(sun, t_1900);
    const BodyApparentPlace apparent = body_apparent_place(
        position, {sun.true_longitude, n.in_longitude, mean_obliquity(t_2000) + n.in_obliquity});
    return {apparent.right_ascension, apparent.declination, position.distance};
}

}  // namespace korvalis
