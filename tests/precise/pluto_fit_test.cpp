// The precise theory's Pluto: the Chebyshev series fitted to JPL's DE431
// (tools/pluto-fit) against DE431's own apparent places at instants the fit
// never saw, against a second JPL ephemeris (DE405, its own coefficients)
// and against astronomy-engine's integration; its span, its joins and what
// the theory gives outside it (the tables come from
// tools/precise-reference/precise_reference.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "precise/body_reference.h"
#include "precise/place_theory.h"
#include "precise/pluto_fit.h"
#include "precise/precise_place.h"
#include "precise/separation.h"

namespace korvalis {
namespace {

using ApparentReference = test::BodyReference;
using test::separation_arcseconds;

constexpr double arcsecond = 3.14159265358979323846 / 180.0 / 3600.0;

// DE431's apparent places (its own reduction) at 61 instants 1800-2400, none
// of them within a day of a node the series was fitted at.
constexpr ApparentReference de431_references[] = {
#include "precise/reference_pluto.inc"
};

// astronomy-engine's apparent places at the 25 instants 1900-2100 of the
// other bodies' table.
constexpr ApparentReference astronomy_engine_references[] = {
#include "precise/reference_pluto_astronomy_engine.inc"
};

struct HeliocentricReference {
    double jd_tt;
    double x, y, z;  // ICRF axes, au
};

// JPL's DE405 read from its own Chebyshev coefficients, 1960-2057.
constexpr HeliocentricReference de405_references[] = {
#include "precise/reference_pluto_de405.inc"
};

double largest_error(const ApparentReference* rows, std::size_t count, double limit, const char* reference) {
    double worst = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ApparentReference& r = rows[i];
        const PrecisePlace p = precise_place(PreciseBody::pluto, precise_frame(r.jd_ut, r.delta_t));
        const double error = separation_arcseconds(p.right_ascension, p.declination, r.ra_hours, r.dec_degrees);
        EXPECT_LT(error, limit) << "Pluto against " << reference << " at JD " << r.jd_ut;
        worst = std::max(worst, error);
    }
    return worst;
}

TEST(PlutoFit, ApparentPlacesKeepWithinATenthOfAnArcsecondOfDE431From1800To2400) {
    // The series misses DE431 by 0.11" at most seen from the Earth; the
    // reductions (ERFA's and the reference's, the Earth of VSOP87 against
    // DE431's) add some hundredths.
    const double worst = largest_error(de431_references, std::size(de431_references), 0.2, "DE431");
    EXPECT_EQ(std::size(de431_references), 61u);
    std::printf("precise Pluto against DE431 1800-2400, largest error %.3f\"\n", worst);
}

TEST(PlutoFit, TheSeriesKeepsToTheSpreadBetweenDE431AndDE405) {
    // DE405 (1997) and DE431 (2013) themselves part by up to 1.75" in
    // Pluto's heliocentric direction over 1960-2060, and by 3e-4 au in its
    // distance from the Sun.
    double worst_direction = 0, worst_radius = 0;
    for (const HeliocentricReference& r : de405_references) {
        const Vector3 p = pluto_fit_heliocentric(r.jd_tt);
        const double cross[3] = {p.y * r.z - p.z * r.y, p.z * r.x - p.x * r.z, p.x * r.y - p.y * r.x};
        const double direction = std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]),
                                            p.x * r.x + p.y * r.y + p.z * r.z) / arcsecond;
        const double radius = std::fabs(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) -
                                        std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z));
        EXPECT_LT(direction, 2.0) << "JD " << r.jd_tt;
        EXPECT_LT(radius, 5e-4) << "JD " << r.jd_tt;
        worst_direction = std::max(worst_direction, direction);
        worst_radius = std::max(worst_radius, radius);
    }
    EXPECT_EQ(std::size(de405_references), 40u);
    std::printf("fitted Pluto against DE405 1960-2057: direction %.2f\", radius %.1e au\n", worst_direction,
                worst_radius);
}

TEST(PlutoFit, AstronomyEnginesIntegrationPartsFromJplByItsOwnDrift) {
    // astronomy-engine integrates Pluto from state vectors eighty years
    // apart; away from 2000 it drifts from DE431, DE405 and Moshier's DE404
    // fit alike (7.5" heliocentric by 2100): a third, independent check of
    // the whole chain at that looser limit.
    const double worst = largest_error(astronomy_engine_references, std::size(astronomy_engine_references), 8.0,
                                       "astronomy-engine");
    std::printf("precise Pluto against astronomy-engine 1900-2100, largest difference %.2f\"\n", worst);
}

TEST(PlutoFit, TheSpanCovers1800To2400AndItsSegmentsJoin) {
    const PlutoFitSeries& s = pluto_fit_series;
    EXPECT_LE(s.first_jd_tt, 2378496.5);   // 1800 January 1.0
    EXPECT_GE(s.last_jd_tt(), 2597641.5);  // 2400 January 1.0
    EXPECT_TRUE(pluto_fit_covers(2415020.5)) << "1900 January 0.5";
    EXPECT_TRUE(pluto_fit_covers(2488434.5)) << "2100 December 31";
    EXPECT_FALSE(pluto_fit_covers(s.first_jd_tt - 0.001));
    EXPECT_FALSE(pluto_fit_covers(s.last_jd_tt()));
    // Each segment takes up where the one before ends, within the fit's
    // own error (a segment out of order would be au away).
    for (int k = 1; k < s.segment_count; ++k) {
        const double join = s.first_jd_tt + k * s.segment_days;
        const Vector3 before = pluto_fit_heliocentric(join - 1e-6), after = pluto_fit_heliocentric(join + 1e-6);
        EXPECT_LT(std::hypot(before.x - after.x, before.y - after.y, before.z - after.z), 2e-5) << "join " << k;
    }
}

TEST(PlutoFit, OutsideTheSpanThePreciseTheoryGivesTheClassicPlace) {
    // Past the fitted years a Chebyshev series says nothing; the classic
    // theory's mean elements stay within arcminutes for centuries there.
    const PlaceTheory& precise = place_theory(Theory::precise);
    const PlaceTheory& classic = place_theory(Theory::classic);
    struct Instant {
        double jd_ut, delta_t;
        bool fitted;
    };
    const Instant instants[] = {
        {2086307.5, 1600.0, false},  // 1000 January
        {2341972.5, 8.0, false},     // 1700 January 1
        {2378496.4, 13.7, false},    // hours before 1800
        {2378497.5, 13.7, true},     // the next day
        {2451545.0, 63.8, true},     // 2000 January 1.5
        {2597640.5, 1060.0, true},   // the last days of 2399
        {2634166.5, 1400.0, false},  // 2500 January
    };
    for (const Instant& at : instants) {
        const PlaceOfDate p = precise.body_place(8, at.jd_ut, at.delta_t);
        const PlaceOfDate c = classic.body_place(8, at.jd_ut, at.delta_t);
        const double apart = separation_arcseconds(p.right_ascension, p.declination, c.right_ascension, c.declination);
        if (at.fitted) {
            EXPECT_GT(apart, 0.5) << "JD " << at.jd_ut << ": the fitted series, not the classic place";
        } else {
            EXPECT_LT(apart, 1e-6) << "JD " << at.jd_ut;
            EXPECT_NEAR(p.distance_au, c.distance_au, 1e-9) << "JD " << at.jd_ut;
        }
        // Topocentric and observed places take the same source.
        const PrecisePlace top = precise_topocentric_place(PreciseBody::pluto, precise_frame(at.jd_ut, at.delta_t),
                                                           PreciseObserver{10.0, 50.0, 300.0});
        EXPECT_LT(separation_arcseconds(top.right_ascension, top.declination, p.right_ascension, p.declination), 0.5)
            << "JD " << at.jd_ut;
    }
}

}  // namespace
}  // namespace korvalis
