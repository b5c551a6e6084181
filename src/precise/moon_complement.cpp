/*
 * Sums the complement's series and adds them to the place the chapter 47 series gives, in that
 * place's units.
 */
#include "precise/moon_complement.h"

#include "astro/angles.h"
#include "precise/moon_complement_series.h"

namespace korvalis {

MoonComplement moon_complement(double t) {
    const double* p = moon_complement_series::mean_longitude;
    const double mean = p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4])));
    return {mean + vsop87::sum_series(moon_complement_series::longitude, t),
            vsop87::sum_series(moon_complement_series::latitude, t), vsop87::sum_series(moon_complement_series::distance, t)};
}

MoonEclipticPlace moon_precise_ecliptic_place(double t) {
    MoonEclipticPlace place = moon_ecliptic_place(t);
    const MoonComplement c = moon_complement(t);
    // The complement is in arcseconds, so 36" add 0.01 degree; the sum can cross 360, hence the
    // fresh wrap, which latitude does not need.
    place.longitude = normalize_degrees(place.longitude + c.longitude / 3600.0);
    place.latitude += c.latitude / 3600.0;
    place.distance_km += c.distance;
    return place;
}

}  // namespace korvalis
