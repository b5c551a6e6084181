/*
 * Computes where a body stands above the observer's horizon, together with the disc values the
 * altitude corrections need. The body selects a routine that yields right ascension, declination
 * and disc for the instant; the horizon transform then applies the observer's longitude and
 * latitude, while the disc passes through unchanged. Places are asked for with the UT Julian Date
 * and delta T side by side.
 */
#include "navigation/body_sight_place.h"

#include "astro/angles.h"
#include "astro/moon_position.h"
#include "bodies/mean_elements.h"
#include "navigation/star_sight_place.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

// At one astronomical unit (Meeus, Astronomical Algorithms, chapters 40 and 55).
constexpr double solar_parallax_arcseconds = 8.794;
// Like the parallax above, this is divided by 3600 for degrees and by the distance in astronomical
// units: at 1 au the Sun's semi-diameter is about 0.2666 degrees.
constexpr double sun_semi_diameter_arcseconds = 959.63;

// Common form of all bodies before the horizon transform; note that right ascension is in hours
// but declination in degrees.
struct EquatorialOfDate {
    double right_ascension = 0;  // hours
    double declination = 0;      // degrees
    BodyDisc disc;
};

EquatorialOfDate sun_of_instant(double jd, const PlaceTheory& theory) {
    const PlaceOfDate sun = theory.sun_place(jd, delta_t_seconds(jd));
    return {sun.right_ascension, sun.declination,
            {sun_semi_diameter_arcseconds / 3600.0 / sun.distance_au,
             solar_parallax_arcseconds / 3600.0 / sun.distance_au, Limb::centre}};
}

// The disc from the lunar series, the place from the theory.
EquatorialOfDate moon_of_instant(double jd, const PlaceTheory& theory) {
    // The lunar series gives declination, semi-diameter and parallax in radians, so each is
    // converted to degrees; its right ascension is handed on as it is. The series' place goes into
    // the theory, whose result supplies the coordinates, while the disc stays the series' own.
    const MoonPlace moon = moon_apparent_place(jd);
    const PlaceOfDate place = theory.body_place_after_chain(
        moon_body, jd, delta_t_seconds(jd),
        {moon.right_ascension, moon.declination * radians_to_degrees, 0.0});
    return {place.right_ascension, place.declination,
            {moon.semi_diameter * radians_to_degrees, moon.horizontal_parallax * radians_to_degrees, Limb::centre}};
}

// The planets are observed at the centre of their small discs.
EquatorialOfDate planet_of_instant(int planet, double jd, const PlaceTheory& theory) {
    // A semi-diameter of 0 makes a limb correction vanish, but parallax still counts for a near
    // planet: at 0.3 au it is 8.794 / 0.3, about 29 arcseconds.
    const PlaceOfDate place = theory.body_place(planet, jd, delta_t_seconds(jd));
    return {place.right_ascension, place.declination,
            {0.0, solar_parallax_arcseconds / 3600.0 / place.distance_au, Limb::centre}};
}

// The theory's planet numbers leave out the Earth, so Mars follows Venus directly. The Sun is
// handled after the switch; callers must not pass a star, which has no case of its own here.
EquatorialOfDate body_place_of_date(SightBody body, double jd, const PlaceTheory& theory) {
    switch (body) {
        case SightBody::venus: return planet_of_instant(2, jd, theory);
        case SightBody::mars: return planet_of_instant(3, jd, theory);
        case SightBody::jupiter: return planet_of_instant(4, jd, theory);
        case SightBody::saturn: return planet_of_instant(5, jd, theory);
        case SightBody::moon: return moon_of_instant(jd, theory);
        case SightBody::star:
        case SightBody::sun: break;
    }
    return sun_of_instant(jd, theory);
}

}  // namespace

BodySightPlace body_sight_place(SightBody body, double jd, double longitude, double latitude,
                                const PlaceTheory& theory) {
    const EquatorialOfDate place = body_place_of_date(body, jd, theory);
    return {horizon_place_of(place.right_ascension, place.declination, jd, longitude, latitude), place.disc};
}

}  // namespace korvalis
