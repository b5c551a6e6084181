// The Moon and the planets from sites on the WGS84 ellipsoid: the precise
// apparent topocentric places and the observed altitudes and azimuths, with
// and without refraction, against PyEphem
// (tools/precise-reference/precise_reference.py topocentric).
#include <gtest/gtest.h>

#include <cmath>

#include "precise/precise_place.h"
#include "precise/separation.h"

namespace korvalis {
namespace {

using test::separation_arcseconds;

struct TopocentricReference {
    PreciseBody body;
    double latitude, longitude, height_m;
    double jd_ut, delta_t;
    double ra_hours, dec_degrees;  // apparent topocentric of date
    double azimuth, altitude;      // no refraction
    double refracted_altitude;     // 10 C, 1010 hPa
};

constexpr TopocentricReference references[] = {
#include "precise/reference_topocentric.inc"
};

// The Moon and the planets keep the limits of their geocentric places (the
// Moon's 1", 0.14" measured here). PyEphem's refraction is its own formula,
// a few arcseconds from ERFA's above 20 degrees.
double place_limit(PreciseBody body) { return body == PreciseBody::moon ? 1.0 : 2.0; }
constexpr double refraction_limit = 6.0;

TEST(PreciseTopocentric, TheMoonAndThePlanetsFromTheirSitesAsPyEphemPlacesThem) {
    for (const TopocentricReference& r : references) {
        const PreciseFrame frame = precise_frame(r.jd_ut, r.delta_t);
        PreciseObserver observer{r.longitude, r.latitude, r.height_m, 0.0, 10.0, 0.0};
        const PrecisePlace seen = precise_topocentric_place(r.body, frame, observer);
        EXPECT_LT(separation_arcseconds(seen.right_ascension, seen.declination, r.ra_hours, r.dec_degrees),
                  place_limit(r.body))
            << static_cast<int>(r.body) << " at JD " << r.jd_ut;
        // The parallax matters: the geocentric place of the Moon is a degree away.
        if (r.body == PreciseBody::moon) {
            const PrecisePlace centre = precise_place(r.body, frame);
            EXPECT_GT(separation_arcseconds(centre.right_ascension, centre.declination, r.ra_hours, r.dec_degrees),
                      600.0);
        }
        const ObservedPlace airless = precise_observed_place(seen, frame, observer);
        EXPECT_LT(separation_arcseconds(airless.azimuth / 15.0, airless.altitude, r.azimuth / 15.0, r.altitude),
                  place_limit(r.body) + 0.5)  // and the diurnal aberration PyEphem leaves out
            << static_cast<int>(r.body) << " at JD " << r.jd_ut;
        observer.pressure_hpa = 1010.0;
        const ObservedPlace refracted = precise_observed_place(seen, frame, observer);
        EXPECT_NEAR((refracted.altitude - airless.altitude) * 3600.0, (r.refracted_altitude - r.altitude) * 3600.0,
                    refraction_limit)
            << static_cast<int>(r.body) << " at JD " << r.jd_ut;
    }
}

}  // namespace
}  // namespace korvalis
