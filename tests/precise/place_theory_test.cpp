// The two theories behind one interface: the precise one's sidereal time and
// equation of time against ERFA's eraGst06a and PyEphem's Sun, and both
// theories' largest errors per body against PyEphem 1900-2100 (the tables
// come from tools/precise-reference/precise_reference.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "precise/place_theory.h"
#include "precise/precise_place.h"
#include "precise/separation.h"

namespace korvalis {
namespace {

using test::separation_arcseconds;

// In seconds of time, the unit seconds_apart returns.
constexpr double one_millisecond = 0.001;

struct ClockReference {
    double jd_ut, delta_t;
    double gast_seconds;  // eraGst06a
    double equation_of_time_seconds;
};

// Each row fills ClockReference by position, so the included table must keep the order of its
// fields: jd_ut, delta_t, gast_seconds, equation_of_time_seconds.
constexpr ClockReference clock_references[] = {
#include "precise/reference_clock.inc"
};

// Distance between two clock readings the short way round the day, so a pair on either side of
// midnight counts as close: 86399.9 and 0.1 differ by 86399.8, which becomes -0.2 and returns 0.2.
// fmod keeps the sign of a - b, hence a correction for each direction.
double seconds_apart(double a, double b) {
    double d = std::fmod(a - b, 86400.0);
    if (d > 43200) d -= 86400;
    if (d < -43200) d += 86400;
    return std::fabs(d);
}

TEST(PreciseTheory, ApparentSiderealTimeIsErfasToAMillisecond) {
    const PlaceTheory& precise = place_theory(Theory::precise);
    double classic_worst = 0;
    for (const ClockReference& r : clock_references) {
        EXPECT_LT(seconds_apart(precise.apparent_sidereal_seconds(r.jd_ut, r.delta_t), r.gast_seconds), one_millisecond)
            << "JD " << r.jd_ut;
        // The classic theory's error is only gathered for the printout; no limit is set on it
        // here.
        classic_worst = std::max(classic_worst, seconds_apart(place_theory(Theory::classic).apparent_sidereal_seconds(
                                                                  r.jd_ut, r.delta_t),
                                                              r.gast_seconds));
    }
    std::printf("classic GAST largest difference %.4f s\n", classic_worst);
}

TEST(PreciseTheory, EquationOfTimeFromTheTrueSunWithinATenthOfASecond) {
    // 0.1 s of time is 1.5" of the Sun's right ascension.
    double precise_worst = 0, classic_worst = 0;
    for (const ClockReference& r : clock_references) {
        const double precise = place_theory(Theory::precise).equation_of_time_seconds(r.jd_ut, r.delta_t);
        EXPECT_NEAR(precise, r.equation_of_time_seconds, 0.1) << "JD " << r.jd_ut;
        precise_worst = std::max(precise_worst, std::fabs(precise - r.equation_of_time_seconds));
        classic_worst = std::max(classic_worst, std::fabs(place_theory(Theory::classic).equation_of_time_seconds(
                                                              r.jd_ut, r.delta_t) - r.equation_of_time_seconds));
    }
    std::printf("equation of time largest error: precise %.3f s, classic %.3f s\n", precise_worst, classic_worst);
    // A lower bound: the test fails if the classic error stays at half a second or less in every
    // row.
    EXPECT_GT(classic_worst, 0.5) << "the classic form leaves out aberration and nutation";
}

struct BodyReference {
    PreciseBody body;
    double jd_ut, delta_t, ra_hours, dec_degrees;
};

constexpr BodyReference body_references[] = {
#include "precise/reference_bodies.inc"
};

// Turns the enum's position into the number body_place takes. The two agree up to Pluto at 8, but
// the Moon, at position 9, is number 10. The index is unchecked, so a new enumerator needs an
// entry here.
int program_body(PreciseBody body) {
    static constexpr int numbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
    return numbers[static_cast<int>(body)];
}

TEST(PlaceTheories, EachNamesItselfAndThePreciseOneIsTheCloserToTheReference) {
    EXPECT_EQ(place_theory(Theory::precise).name(), "PRECISE");
    EXPECT_EQ(place_theory(Theory::classic).name(), "CLASSIC");
    // Indexed by theory, then by body, both through their enum values; the printout below relies
    // on classic being 0 and precise 1.
    double worst[2][10] = {};
    for (const BodyReference& r : body_references) {
        for (Theory t : {Theory::classic, Theory::precise}) {
            const PlaceTheory& theory = place_theory(t);
            // The Sun has its own call, so the 0 that program_body holds for it is not used here.
            const PlaceOfDate p = r.body == PreciseBody::sun ? theory.sun_place(r.jd_ut, r.delta_t)
                                                             : theory.body_place(program_body(r.body), r.jd_ut, r.delta_t);
            double& w = worst[static_cast<int>(t)][static_cast<int>(r.body)];
            w = std::max(w, separation_arcseconds(p.right_ascension, p.declination, r.ra_hours, r.dec_degrees));
        }
    }
    static const char* names[] = {"Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                  "Uranus", "Neptune", "Pluto", "Moon"};
    for (int b = 0; b < 10; ++b) {
        std::printf("%-8s classic %8.2f\"  precise %6.2f\"\n", names[b], worst[0][b], worst[1][b]);
        // The Moon is the same series in both.
        if (b != 9) {
            // The comparison is strict, so a body without rows in the table fails too: both its
            // errors would still be 0.
            EXPECT_LT(worst[1][b], worst[0][b]) << names[b];
        }
    }
}

}  // namespace
}  // namespace korvalis
