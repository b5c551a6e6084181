// A planet's apparent place worked for one instant on its own is the place
// the tracking display's pass gives, and the worked example's.
#include <gtest/gtest.h>

#include "astro/solar_data.h"
#include "bodies/body_target.h"
#include "bodies/planet_place_of_instant.h"
#include "bodies/test_instants.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

constexpr double rounding = 1e-9;

TEST(PlanetPlaceOfInstant, IsThePlaceOfTheTrackingPass) {
    const double jds[] = {test_instants::jd_1991_december_20, 2460654.5 + 20.0 / 24.0, 2433282.5};
    for (const double jd : jds) {
        for (int body = 1; body <= 8; ++body) {
            BodyState bodies;
            TargetState targets = start_up_target_state();
            SolarData solar;
            SunOfDate sun;
            PrecessionAngles angles;
            const double delta_t = 63.0;
            const double gmst = gmst_seconds_of(jd);
            update_solar_data({jd, 0.0, delta_t, gmst}, 0.0, targets.epoch_jd, solar, sun, angles);
            update_body_target(body, bodies, targets, jd, lmst_seconds_of(gmst, 0.0), solar, sun, place_theory(Theory::classic));
            const PlanetPlaceOfInstant place = planet_place_of_instant(body, jd, delta_t);
            EXPECT_NEAR(place.right_ascension, bodies.place.apparent_ra_hours, rounding) << body << " " << jd;
            EXPECT_NEAR(place.declination, bodies.place.apparent_dec_degrees, rounding) << body << " " << jd;
            EXPECT_NEAR(place.distance_au, bodies.position.distance, rounding) << body << " " << jd;
        }
    }
}

TEST(PlanetPlaceOfInstant, VenusOfTheWorkedExample) {
    // Meeus, Astronomical Algorithms, example 33.a: 1992 December 20, 0h TD,
    // alpha = 21h04m41.454s, delta = -18 53' 16.84", Delta = 0.910845 AU.
    const PlanetPlaceOfInstant venus = planet_place_of_instant(2, 2448976.5, 0.0);
    // Within a second of time and five seconds of arc: a quarter of a mile.
    EXPECT_NEAR(venus.right_ascension, 21.0 + 4.0 / 60 + 41.454 / 3600, 1.0 / 3600);
    EXPECT_NEAR(venus.declination, -(18.0 + 53.0 / 60 + 16.84 / 3600), 5.0 / 3600);
    EXPECT_NEAR(venus.distance_au, 0.910845, 1e-3);
}

}  // namespace
}  // namespace korvalis
