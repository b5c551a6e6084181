#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/moon_position.h"
#include "astro/moon_topocentric.h"
#include "tolerances.h"

namespace korvalis {
namespace {

using test::arcsecond;

struct ReferenceSight {
    double latitude, longitude, elevation_m;
    double jd, delta_t;
    double right_ascension;  // hours, apparent topocentric
    double declination;      // degrees
    double azimuth, altitude;  // degrees, no refraction
};

// Computed once with PyEphem 4.1.4 (Debian python3-ephem): an Observer with
// pressure 0, Moon().compute(observer): ra, dec, az, alt; its own Delta T.
constexpr ReferenceSight pyephem_sights[] = {
    {51.4769, 0.0, 0, 2460686.250000, 72.982, 4.53435045, 26.1111184, 106.84339, 46.22983},  // 2025/1/10 18:00 UT
    {69.6492, 18.9553, 0, 2460687.645833, 72.985, 5.93496186, 27.6568612, 284.22671, 24.33164},  // 2025/1/12 03:30 UT
    {-33.8688, 151.2093, 58, 2460696.083333, 73.004, 13.05571452, -7.6834042, 87.76345, 17.18491},  // 2025/1/20 14:00 UT
    {35.3606, 138.7274, 3776, 2460373.385417, 72.334, 16.99946589, -28.1543000, 184.54469, 26.33566},  // 2024/3/3 21:15 UT
    {0.0, -78.5, 2850, 2462670.708333, 78.067, 20.18179162, -16.6037904, 115.00681, 47.47015},  // 2030/6/18 05:00 UT
    {-77.8463, 166.6683, 10, 2455552.000000, 66.313, 6.11355995, 24.4867966, 14.04844, -12.72041},  // 2010/12/21 12:00 UT
};

TEST(MoonTopocentric, AgreesWithAnIndependentEphemerisForObserversAroundTheGlobe) {
    for (const ReferenceSight& reference : pyephem_sights) {
        SCOPED_TRACE(reference.jd);
        const TopocentricMoon moon = moon_topocentric_place(
            reference.jd, reference.delta_t,
            {reference.latitude, reference.longitude, reference.elevation_m});
        const double cos_dec = std::cos(reference.declination * degrees_to_radians);
        EXPECT_NEAR(moon.right_ascension * degrees_per_hour * cos_dec,
                    reference.right_ascension * degrees_per_hour * cos_dec, 30 * arcsecond);
        EXPECT_NEAR(moon.declination * radians_to_degrees, reference.declination, 30 * arcsecond);
        EXPECT_NEAR(moon.altitude, reference.altitude, 30 * arcsecond);
        EXPECT_NEAR(moon.azimuth * std::cos(reference.altitude * degrees_to_radians),
                    reference.azimuth * std::cos(reference.altitude * degrees_to_radians),
                    30 * arcsecond);
    }
}

TEST(MoonTopocentric, LowersTheMoonByItsParallaxNearTheHorizon) {
    // Seen from the centre of the Earth the Moon stands higher: by nearly
    // the whole horizontal parallax on the horizon, by nothing at the zenith.
    const double jd = 2460686.25, delta_t = 73.0;
    const MoonPlace geocentric = moon_apparent_place(jd, delta_t);
    const double sidereal = greenwich_apparent_sidereal_hours(jd, delta_t);
    const double parallax = geocentric.horizontal_parallax * radians_to_degrees;
    // The equator, with the site's longitude chosen to put the Moon in the
    // meridian (zenith distance = declination) or six hours east of it.
    const double meridian_longitude =
        normalize_degrees((geocentric.right_ascension - sidereal) * degrees_per_hour);
    const TopocentricMoon on_meridian =
        moon_topocentric(geocentric, sidereal, {0.0, meridian_longitude, 0.0});
    const double zenith_distance = std::abs(geocentric.declination * radians_to_degrees);
    EXPECT_NEAR(90.0 - zenith_distance - on_meridian.altitude,
                parallax * std::sin(zenith_distance * degrees_to_radians), 0.01);
    const TopocentricMoon rising =
        moon_topocentric(geocentric, sidereal, {0.0, meridian_longitude + 90.0, 0.0});
    EXPECT_LT(rising.altitude, -0.95 * parallax * std::cos(geocentric.declination));
    EXPECT_GT(rising.altitude, -1.01 * parallax);
    // Nearer by an Earth radius times the cosine of the zenith distance, so larger.
    EXPECT_GT(on_meridian.semi_diameter, geocentric.semi_diameter);
    EXPECT_NEAR(geocentric.distance_km - on_meridian.distance_km,
                earth_equatorial_radius_km * std::cos(zenith_distance * degrees_to_radians), 20.0);
}

}  // namespace
}  // namespace korvalis
