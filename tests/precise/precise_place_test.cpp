// The precise places of the Sun, the Moon and the planets against PyEphem's
// apparent places of date 1900-2100, Pluto's against JPL's DE431, the
// Moon's series against ERFA's eraMoon98, and the stars' against ERFA's
// eraAtco13 and eraAtci13 for the same inputs (the tables come from
// tools/precise-reference/precise_reference.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "precise/body_reference.h"
#include "precise/pluto_meeus.h"
#include "precise/precise_place.h"
#include "precise/separation.h"
#include "precise/vsop87.h"

namespace korvalis {
namespace {

using test::BodyReference;
using test::separation_arcseconds;

constexpr BodyReference body_references[] = {
#include "precise/reference_bodies.inc"
};

// The largest separation the theory may show from the reference. The Moon
// is Meeus's chapter 47 series with the terms of ELP/MPP02 it leaves out
// (0.34" measured; the series alone, as the classic theory has it, is 10.9"
// off at 1965, its own error: ERFA's eraMoon98 gives the same places, test
// below; precise_moon_test.cpp has 200 instants more).
// Pluto's rows are JPL's DE431 (the series is fitted to it at other
// instants, within 0.11"; tests/precise/pluto_fit_test.cpp has more).
double limit_arcseconds(PreciseBody body) {
    switch (body) {
        case PreciseBody::pluto: return 0.2;
        case PreciseBody::moon: return 1.0;
        default: return 2.0;
    }
}

const char* body_name(PreciseBody body) {
    static const char* names[] = {"Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                  "Uranus", "Neptune", "Pluto", "Moon"};
    return names[static_cast<int>(body)];
}

TEST(PrecisePlace, EveryBodyKeepsWithinItsLimitOfTheReferenceFrom1900To2100) {
    std::map<int, double> worst;
    for (const BodyReference& r : body_references) {
        const PreciseFrame frame = precise_frame(r.jd_ut, r.delta_t);
        const PrecisePlace place = precise_place(r.body, frame);
        const double error = separation_arcseconds(place.right_ascension, place.declination, r.ra_hours, r.dec_degrees);
        EXPECT_LT(error, limit_arcseconds(r.body)) << body_name(r.body) << " at JD " << r.jd_ut;
        double& w = worst[static_cast<int>(r.body)];
        w = std::max(w, error);
    }
    EXPECT_EQ(worst.size(), 10u) << "every body has its table";
    for (const auto& [body, error] : worst)
        std::printf("precise %-8s largest error %.2f\"\n", body_name(static_cast<PreciseBody>(body)), error);
}

constexpr BodyReference moon_series_references[] = {
#include "precise/reference_moon_series.inc"
};

// The series alone (chapter 47, without the precise theory's complement),
// reduced as the theory's Moon is.
TEST(PrecisePlace, TheMoonsSeriesGivesTheSamePlacesAsERFAsWritingOfIt) {
    double worst = 0;
    for (const BodyReference& r : moon_series_references) {
        const PreciseFrame frame = precise_frame(r.jd_ut, r.delta_t);
        const PrecisePlace place = precise_moon_place(moon_ecliptic_place(centuries_of_tt(frame)), frame);
        const double error = separation_arcseconds(place.right_ascension, place.declination, r.ra_hours, r.dec_degrees);
        EXPECT_LT(error, 0.2) << "Moon at JD " << r.jd_ut;
        worst = std::max(worst, error);
    }
    EXPECT_EQ(std::size(moon_series_references), 25u);
    std::printf("precise Moon against eraMoon98, largest difference %.3f\"\n", worst);
}

TEST(PrecisePlace, TheDistanceOfASunPlaceIsTheEarthsRadiusVector) {
    // Perihelion 2024 January 3 00:39 UT and aphelion July 5 05:06 UT
    // (the Astronomical Almanac for 2024): 0.9833 and 1.0167 au.
    EXPECT_NEAR(precise_place(PreciseBody::sun, precise_frame(2460312.527, 69.2)).distance_au, 0.98331, 0.00002);
    EXPECT_NEAR(precise_place(PreciseBody::sun, precise_frame(2460496.713, 69.2)).distance_au, 1.01673, 0.00002);
}

TEST(PlutoMeeus, TheWorkedExampleOfChapter37) {
    // Meeus, Astronomical Algorithms, example 37.a: 1992 October 13.0 TD,
    // latitude 14.58782 and the astrometric place of J2000.0, 15h 31m 43.7s,
    // -4 27' 29" (light time included, the Earth from VSOP87).
    EXPECT_NEAR(pluto_heliocentric(2448908.5).latitude, 14.58782, 0.000005);
    const Vector3 earth = vsop87_heliocentric(Vsop87Planet::earth, 2448908.5);
    double tau = 0, x = 0, y = 0, z = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = pluto_heliocentric_vector(2448908.5 - tau);
        x = p.x - earth.x, y = p.y - earth.y, z = p.z - earth.z;
        tau = std::sqrt(x * x + y * y + z * z) * 0.0057755183;  // days per au
    }
    const double eps = 23.4392911 * 3.14159265358979323846 / 180;
    const double ye = y * std::cos(eps) - z * std::sin(eps), ze = y * std::sin(eps) + z * std::cos(eps);
    const double ra_hours = 24 + std::atan2(ye, x) * 12 / 3.14159265358979323846;
    const double dec_degrees = std::atan2(ze, std::hypot(x, ye)) * 180 / 3.14159265358979323846;
    EXPECT_NEAR(ra_hours, 15 + 31 / 60.0 + 43.7 / 3600, 0.1 / 3600);
    EXPECT_NEAR(dec_degrees, -(4 + 27 / 60.0 + 29 / 3600.0), 1.0 / 3600);
}

TEST(Vsop87, TheVelocityOfTheSeriesIsTheRateOfItsPositions) {
    // A central difference over a quarter of an hour is good to 1e-9 au a
    // day even for Mercury's fast harmonics, and the rounding of a longitude
    // of thousands of radians stays below that; the series' own derivative
    // must agree with it (a term left out would miss by 1e-6 and more).
    for (Vsop87Planet planet : {Vsop87Planet::mercury, Vsop87Planet::earth, Vsop87Planet::jupiter,
                                Vsop87Planet::neptune}) {
        for (double jd : {2415020.5, 2451545.0, 2488069.5}) {
            Vector3 p, v;
            vsop87_heliocentric_state(planet, jd, p, v);
            const Vector3 position = vsop87_heliocentric(planet, jd);
            EXPECT_NEAR(p.x, position.x, 1e-12);
            EXPECT_NEAR(p.z, position.z, 1e-12);
            constexpr double h = 0.01;
            const Vector3 before = vsop87_heliocentric(planet, jd - h), after = vsop87_heliocentric(planet, jd + h);
            EXPECT_NEAR(v.x, (after.x - before.x) / (2 * h), 2e-9) << static_cast<int>(planet) << " at " << jd;
            EXPECT_NEAR(v.y, (after.y - before.y) / (2 * h), 2e-9) << static_cast<int>(planet) << " at " << jd;
            EXPECT_NEAR(v.z, (after.z - before.z) / (2 * h), 2e-9) << static_cast<int>(planet) << " at " << jd;
        }
    }
}

struct StarReference {
    CatalogStar star;
    PreciseObserver site;
    double jd_ut1;
    double delta_t;
    double apparent_ra_hours, apparent_dec_degrees;  // eraAtci13 (ri - eo)
    double azimuth, altitude;                         // eraAtco13, refracted
};

constexpr StarReference star_references[] = {
#include "precise/reference_stars.inc"
};

TEST(PreciseStar, ApparentAndObservedPlacesAgreeWithErfaForTheSameInputs) {
    constexpr double limit = 0.5;  // arcseconds
    for (const StarReference& r : star_references) {
        const PreciseFrame frame = precise_frame(r.jd_ut1, r.delta_t);
        const PrecisePlace apparent = precise_star_place(r.star, frame);
        EXPECT_LT(separation_arcseconds(apparent.right_ascension, apparent.declination, r.apparent_ra_hours,
                                        r.apparent_dec_degrees),
                  limit)
            << "star at " << r.star.ra_hours << " h, JD " << r.jd_ut1;
        const ObservedPlace seen = precise_star_observed_place(r.star, frame, r.site);
        // Azimuth and altitude as a place on the sphere of the horizon.
        EXPECT_LT(separation_arcseconds(seen.azimuth / 15.0, seen.altitude, r.azimuth / 15.0, r.altitude), limit)
            << "star at " << r.star.ra_hours << " h, JD " << r.jd_ut1 << " altitude " << r.altitude;
    }
}

TEST(PreciseStar, RefractionLiftsAStarAndNoPressureLeavesItAlone) {
    // The refraction at 10-60 degrees is some 58" tan z at sea level, less
    // with lower pressure: a star seen there is lifted by that much.
    int checked = 0;
    for (const StarReference& r : star_references) {
        if (r.altitude < 10 || r.altitude > 60) continue;
        const PreciseFrame frame = precise_frame(r.jd_ut1, r.delta_t);
        PreciseObserver airless = r.site;
        airless.pressure_hpa = 0;
        const double lift = (precise_star_observed_place(r.star, frame, r.site).altitude -
                             precise_star_observed_place(r.star, frame, airless).altitude) * 3600.0;
        const double expected = 58.0 * r.site.pressure_hpa / 1010.0 / std::tan(r.altitude * 3.14159265358979 / 180);
        EXPECT_NEAR(lift, expected, 0.15 * expected) << "altitude " << r.altitude;
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

}  // namespace
}  // namespace korvalis
