/*
 * Shifts the Moon's geocentric place to the one seen by an observer on the Earth's surface. The
 * observer is placed on the flattened Earth, both are written as vectors in Earth radii, and their
 * difference gives the topocentric direction and distance, from which the horizon coordinates
 * follow. The sidereal time ties the right ascension to the local meridian, so it must be for the
 * same instant as the place.
 */
#include "astro/moon_topocentric.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/horizon_transform.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {
constexpr double polar_over_equatorial_radius = 0.99664719;  // IAU 1976 figure
}  // namespace

// Follows the same steps as moon_and_sidereal, whose sidereal time is meant to equal this one, so
// a change to either belongs in both.
double greenwich_apparent_sidereal_hours(double jd, double delta_t_seconds) {
    const double t = (jd + delta_t_seconds / 86400.0 - 2451545.0) / 36525.0;
    const Nutation n = nutation_of_date(t + 1.0);
    const double true_obliquity = (mean_obliquity(t) + n.in_obliquity) * degrees_to_radians;
    const double equation_of_equinoxes_hours =
        n.in_longitude * std::cos(true_obliquity) / degrees_per_hour;
    return normalize_hours(gmst_seconds_of(jd) / 3600.0 + equation_of_equinoxes_hours);
}

// The place must carry its distance: with distance_km at 0, as step_at leaves it, the Moon would
// sit at the Earth's centre.
TopocentricMoon moon_topocentric(const MoonPlace& moon, double greenwich_sidereal_hours,
                                 const MoonObserver& observer) {
    const double latitude = observer.latitude * degrees_to_radians;
    // The reduced latitude, which allows for the flattening: at 45 degrees it is about 44.904. At
    // the poles and the equator the two agree.
    const double u = std::atan(polar_over_equatorial_radius * std::tan(latitude));
    const double height = observer.elevation_m / (earth_equatorial_radius_km * 1000.0);
    const double rho_sin = polar_over_equatorial_radius * std::sin(u) + height * std::sin(latitude);
    const double rho_cos = std::cos(u) + height * std::cos(latitude);

    // The Moon and the observer as vectors of the frame of the local
    // meridian, in Earth radii; their difference is the topocentric place.
    const double hour_angle =
        normalize_hours(greenwich_sidereal_hours + observer.longitude / degrees_per_hour -
                        moon.right_ascension) * hours_to_radians;
    const double r = moon.distance_km / earth_equatorial_radius_km;
    // x points to the meridian in the plane of the equator, y west, as hour angles grow westward,
    // and z north. The observer lies on the meridian, so y needs no correction.
    const double x = r * std::cos(moon.declination) * std::cos(hour_angle) - rho_cos;
    const double y = r * std::cos(moon.declination) * std::sin(hour_angle);
    const double z = r * std::sin(moon.declination) - rho_sin;
    const double seen = std::sqrt(x * x + y * y + z * z);

    TopocentricMoon out;
    out.hour_angle = full_circle_arctan(y, x) * radians_to_hours;
    out.declination = std::asin(z / seen);
    out.right_ascension = normalize_hours(greenwich_sidereal_hours +
                                          observer.longitude / degrees_per_hour - out.hour_angle);
    out.distance_km = seen * earth_equatorial_radius_km;
    // Uses the distance from the observer, so the disc grows as the Moon climbs; at 384400 km it
    // is asin(1737.92 / 384400), about 15.5 arcminutes.
    out.semi_diameter =
        std::asin(moon_radius_in_earth_radii * earth_equatorial_radius_km / out.distance_km);
    HorizonCache cache;
    const HorizonPosition horizon = horizon_from_hour_angle(
        cache, out.hour_angle, out.declination * radians_to_degrees, observer.latitude);
    out.azimuth = horizon.azimuth;
    out.altitude = horizon.altitude;
    return out;
}

TopocentricMoon moon_topocentric_place(double jd, double delta_t_seconds,
                                       const MoonObserver& observer) {
    return moon_topocentric(moon_apparent_place(jd, delta_t_seconds),
                            greenwich_apparent_sidereal_hours(jd, delta_t_seconds), observer);
}

}  // namespace korvalis
