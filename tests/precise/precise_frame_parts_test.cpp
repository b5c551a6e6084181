// The frames built in part (no Earth for the Moon's places, no intermediate
// system for a place of date alone) hold the very bits of the whole frame in
// what they compute, so the places read from them are the whole frame's.
#include <gtest/gtest.h>

#include <erfam.h>

#include <cstring>

#include "precise/place_theory.h"
#include "precise/precise_frame.h"
#include "precise/precise_place.h"

namespace korvalis {
namespace {

bool same_bits(const double (&a)[3][3], const double (&b)[3][3]) { return std::memcmp(a, b, sizeof a) == 0; }

constexpr double instants[][2] = {{2415021.5, -2.7}, {2451545.0, 63.83}, {2461406.73, 69.2}, {2488069.25, 200.0}};

TEST(PreciseFrameParts, HoldTheWholeFramesBitsInWhatTheyCompute) {
    for (const auto& instant : instants) {
        SCOPED_TRACE(instant[0]);
        const PreciseFrame whole = precise_frame(instant[0], instant[1]);
        const PreciseFrame no_earth = precise_frame_without_earth(instant[0], instant[1]);
        const PreciseFrame of_date = precise_frame_of_date(instant[0], instant[1]);
        for (const PreciseFrame* part : {&no_earth, &of_date}) {
            EXPECT_TRUE(same_bits(part->gcrs_to_true, whole.gcrs_to_true));
            EXPECT_TRUE(same_bits(part->date_ecliptic_to_gcrs, whole.date_ecliptic_to_gcrs));
            EXPECT_TRUE(same_bits(part->ecliptic_to_gcrs, whole.ecliptic_to_gcrs));
            EXPECT_EQ(part->true_obliquity, whole.true_obliquity);
            EXPECT_EQ(part->nutation_in_longitude, whole.nutation_in_longitude);
            EXPECT_EQ(part->nutation_in_obliquity, whole.nutation_in_obliquity);
            EXPECT_EQ(part->mean_obliquity, whole.mean_obliquity);
        }
        EXPECT_TRUE(same_bits(no_earth.gcrs_to_cirs, whole.gcrs_to_cirs));
        EXPECT_EQ(no_earth.gast, whole.gast);
        EXPECT_EQ(no_earth.earth_position[0], 0.0);
        EXPECT_EQ(of_date.earth_position[0], whole.earth_position[0]);
        EXPECT_EQ(of_date.earth_velocity[2], whole.earth_velocity[2]);
        EXPECT_EQ(of_date.gast, 0.0);

        // The Moon from the frame without the Earth, the Sun's declination
        // from the frame of date: the whole frame's places to the bit.
        const PrecisePlace moon = precise_place(PreciseBody::moon, no_earth);
        EXPECT_EQ(moon.right_ascension, precise_place(PreciseBody::moon, whole).right_ascension);
        EXPECT_EQ(moon.declination, precise_place(PreciseBody::moon, whole).declination);
        const PlaceTheory& precise = place_theory(Theory::precise);
        EXPECT_EQ(precise.sun_declination(instant[0], instant[1]), precise.sun_place(instant[0], instant[1]).declination);
        const MoonAndSidereal lunar = precise.moon_and_sidereal(instant[0], instant[1], MoonSeriesSum::term_by_term);
        EXPECT_EQ(lunar.greenwich_sidereal_hours, precise_frame(instant[0], instant[1]).gast / ERFA_D2PI * 24.0);
    }
}

}  // namespace
}  // namespace korvalis
