/*
 * Finds where a body stands in an observer's sky at a given instant, together with the size of its
 * disc and its parallax. Each source of positions uses its own units, so the results are first
 * brought to one form, with right ascension in hours and the other angles in degrees. Only then is
 * the position turned to the observer's horizon.
 */
#include "navigation/body_sight_place.h"

#include "astro/angles.h"
#include "astro/moon_position.h"
#include "astro/precise_sun.h"
#include "bodies/planet_place_of_instant.h"
#include "navigation/star_sight_place.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

// At one astronomical unit (Meeus, Astronomical Algorithms, chapters 40 and 55).
constexpr double solar_parallax_arcseconds = 8.794;
constexpr double sun_semi_diameter_arcseconds = 959.63;

struct EquatorialOfDate {
    double right_ascension = 0;  // hours
    double declination = 0;      // degrees
    BodyDisc disc;
};

EquatorialOfDate sun_of_instant(double jd) {
    const PreciseSun sun = precise_sun(jd);
    // Dividing by 3600 turns arcseconds into degrees, and dividing by the distance scales them
    // from one astronomical unit. At a distance of 0.983 the semi-diameter is 959.63 / 3600 /
    // 0.983, about 0.2712 degrees.
    return {sun.right_ascension, sun.declination * radians_to_degrees,
            {sun_semi_diameter_arcseconds / 3600.0 / sun.radius_vector,
             solar_parallax_arcseconds / 3600.0 / sun.radius_vector, Limb::centre}};
}

EquatorialOfDate moon_of_instant(double jd) {
    const MoonPlace moon = moon_apparent_place(jd);
    // The Moon's semi-diameter and parallax come with its place, already for its distance at that
    // instant, so they only need changing from radians.
    return {moon.right_ascension, moon.declination * radians_to_degrees,
            {moon.semi_diameter * radians_to_degrees, moon.horizontal_parallax * radians_to_degrees, Limb::centre}};
}

// The planets are observed at the centre of their small discs.
EquatorialOfDate planet_of_instant(int planet, double jd) {
    const PlanetPlaceOfInstant place = planet_place_of_instant(planet, jd, delta_t_seconds(jd));
    // The declination is already in degrees here, unlike the Sun's and the Moon's. At a distance
    // of 0.3 the parallax is 8.794 / 3600 / 0.3, about 0.0081 degrees.
    return {place.right_ascension, place.declination,
            {0.0, solar_parallax_arcseconds / 3600.0 / place.distance_au, Limb::centre}};
}

EquatorialOfDate body_place_of_date(SightBody body, double jd) {
    // The planet numbers run from Venus to Mars without a gap for the Earth, so they are not
    // places counted outward from the Sun. Both `sun` and `star` leave the switch and get the
    // Sun's place.
    switch (body) {
        case SightBody::venus: return planet_of_instant(2, jd);
        case SightBody::mars: return planet_of_instant(3, jd);
        case SightBody::jupiter: return planet_of_instant(4, jd);
        case SightBody::saturn: return planet_of_instant(5, jd);
        case SightBody::moon: return moon_of_instant(jd);
        case SightBody::star:
        case SightBody::sun: break;
    }
    return sun_of_instant(jd);
}

}  // namespace

BodySightPlace body_sight_place(SightBody body, double jd, double longitude, double latitude) {
    const EquatorialOfDate place = body_place_of_date(body, jd);
    // The disc is passed on beside the position and not used in computing it, so neither parallax
    // nor semi-diameter is applied to the position here.
    return {horizon_place_of(place.right_ascension, place.declination, jd, longitude, latitude), place.disc};
}

}  // namespace korvalis
