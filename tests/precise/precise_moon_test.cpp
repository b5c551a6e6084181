// The precise theory's Moon (Meeus's chapter 47 series with the terms of
// ELP/MPP02 it leaves out) against PyEphem's Moon, an ephemeris the terms
// did not come from: apparent places of date and distances at 200 instants
// 1900-2100 (tools/precise-reference/precise_reference.py moon).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "astro/ecliptic_equatorial.h"
#include "precise/precise_place.h"
#include "precise/separation.h"

namespace korvalis {
namespace {

using test::separation_arcseconds;

struct MoonReference {
    double jd_ut;
    double delta_t;
    double ra_hours;     // apparent geocentric, true equator and equinox of date
    double dec_degrees;
    double distance_km;  // the Earth's centre to the Moon's
};

constexpr MoonReference moon_references[] = {
#include "precise/reference_moon.inc"
};

constexpr double degree = 3.14159265358979323846 / 180.0;
constexpr double au_km = 149597870.7;

// A place of date on the true ecliptic of date, arcseconds.
struct EclipticArcseconds {
    double longitude, latitude;
};
EclipticArcseconds ecliptic_of(double ra_hours, double dec_degrees, const PreciseFrame& frame) {
    const SpherePair e = ecliptic_equatorial_transform(ra_hours * 15 * degree, dec_degrees * degree,
                                                       frame.true_obliquity, EclipticSense::equatorial_to_ecliptic);
    return {e.first / degree * 3600.0, e.second / degree * 3600.0};
}
double longitude_difference(double a, double b) { return std::remainder(a - b, 1296000.0); }

TEST(PreciseMoon, KeepsWithinAnArcsecondOfPyEphemAt200InstantsFrom1900To2100) {
    // Measured: 0.49" at most (the series alone: 8.7").
    constexpr double limit = 1.0;
    double worst = 0, worst_series = 0;
    for (const MoonReference& r : moon_references) {
        const PreciseFrame frame = precise_frame(r.jd_ut, r.delta_t);
        const PrecisePlace place = precise_place(PreciseBody::moon, frame);
        const double error = separation_arcseconds(place.right_ascension, place.declination, r.ra_hours, r.dec_degrees);
        EXPECT_LT(error, limit) << "Moon at JD " << r.jd_ut;
        worst = std::max(worst, error);
        const PrecisePlace series = precise_moon_place(moon_ecliptic_place(centuries_of_tt(frame)), frame);
        worst_series = std::max(
            worst_series, separation_arcseconds(series.right_ascension, series.declination, r.ra_hours, r.dec_degrees));
    }
    EXPECT_EQ(std::size(moon_references), 200u);
    std::printf("precise Moon against PyEphem at 200 instants: largest %.2f\" (the series alone %.2f\")\n", worst,
                worst_series);
}

TEST(PreciseMoon, TheDistanceKeepsWithinTwoKilometresOfPyEphems) {
    // Measured: 1.0 km at most (the series alone: 9.0 km).
    constexpr double limit_km = 2.0;
    double worst = 0, worst_series = 0;
    for (const MoonReference& r : moon_references) {
        const PreciseFrame frame = precise_frame(r.jd_ut, r.delta_t);
        const double km = precise_place(PreciseBody::moon, frame).distance_au * au_km;
        EXPECT_NEAR(km, r.distance_km, limit_km) << "Moon at JD " << r.jd_ut;
        worst = std::max(worst, std::abs(km - r.distance_km));
        const double series_km = precise_moon_place(moon_ecliptic_place(centuries_of_tt(frame)), frame).distance_au;
        worst_series = std::max(worst_series, std::abs(series_km * au_km - r.distance_km));
    }
    std::printf("precise Moon's distance against PyEphem: largest %.2f km (the series alone %.2f km)\n", worst,
                worst_series);
}

// Where the series alone is far from the reference (in longitude, in
// latitude, in distance), the complement must bring the place most of the
// way: a group of its terms left out, or added with the wrong sign, leaves
// the series' error there or doubles it.
TEST(PreciseMoon, EachGroupOfTheComplementTakesTheSeriesTowardsTheReference) {
    int longitude_cases = 0, latitude_cases = 0, distance_cases = 0;
    for (const MoonReference& r : moon_references) {
        const PreciseFrame frame = precise_frame(r.jd_ut, r.delta_t);
        const PrecisePlace precise = precise_place(PreciseBody::moon, frame);
        const PrecisePlace series = precise_moon_place(moon_ecliptic_place(centuries_of_tt(frame)), frame);
        const EclipticArcseconds want = ecliptic_of(r.ra_hours, r.dec_degrees, frame);
        const EclipticArcseconds got = ecliptic_of(precise.right_ascension, precise.declination, frame);
        const EclipticArcseconds alone = ecliptic_of(series.right_ascension, series.declination, frame);
        const double cos_b = std::cos(want.latitude / 3600.0 * degree);
        const double alone_longitude = std::abs(longitude_difference(alone.longitude, want.longitude)) * cos_b;
        if (alone_longitude > 3.0) {
            ++longitude_cases;
            EXPECT_LT(std::abs(longitude_difference(got.longitude, want.longitude)) * cos_b, 0.25 * alone_longitude)
                << "longitude at JD " << r.jd_ut << ", the series " << alone_longitude << "\" off";
        }
        const double alone_latitude = std::abs(alone.latitude - want.latitude);
        if (alone_latitude > 1.5) {
            ++latitude_cases;
            EXPECT_LT(std::abs(got.latitude - want.latitude), 0.25 * alone_latitude)
                << "latitude at JD " << r.jd_ut << ", the series " << alone_latitude << "\" off";
        }
        const double alone_km = std::abs(series.distance_au * au_km - r.distance_km);
        if (alone_km > 4.0) {
            ++distance_cases;
            EXPECT_LT(std::abs(precise.distance_au * au_km - r.distance_km), 0.25 * alone_km)
                << "distance at JD " << r.jd_ut << ", the series " << alone_km << " km off";
        }
    }
    // Enough instants for each group that the checks mean something.
    EXPECT_GE(longitude_cases, 30);
    EXPECT_GE(latitude_cases, 15);
    EXPECT_GE(distance_cases, 30);
    std::printf("instants where the series is far off: longitude %d, latitude %d, distance %d\n", longitude_cases,
                latitude_cases, distance_cases);
}

// The mean longitude's part of the complement (ELP/MPP02's secular terms
// less Meeus's, -0.03" - 0.26" T) is too small to show at one instant; over
// 200 it shows as a lead or a drift against the reference.
TEST(PreciseMoon, TheLongitudeNeitherLeadsNorDriftsFromPyEphems) {
    // Measured: a mean of -0.001" and a drift of -0.032" a century (without
    // the secular terms 0.047" and 0.23", with their sign turned 0.094" and 0.49").
    double n = 0, sum_t = 0, sum_tt = 0, sum_e = 0, sum_te = 0;
    for (const MoonReference& r : moon_references) {
        const PreciseFrame frame = precise_frame(r.jd_ut, r.delta_t);
        const double t = centuries_of_tt(frame);
        const PrecisePlace p = precise_place(PreciseBody::moon, frame);
        const double e = longitude_difference(ecliptic_of(p.right_ascension, p.declination, frame).longitude,
                                              ecliptic_of(r.ra_hours, r.dec_degrees, frame).longitude);
        n += 1, sum_t += t, sum_tt += t * t, sum_e += e, sum_te += t * e;
    }
    const double mean = sum_e / n;
    const double drift = (n * sum_te - sum_t * sum_e) / (n * sum_tt - sum_t * sum_t);  // least squares, " a century
    EXPECT_LT(std::abs(mean), 0.04);
    EXPECT_LT(std::abs(drift), 0.12);
    std::printf("precise Moon's longitude against PyEphem: mean %.3f\", drift %.3f\" a century\n", mean, drift);
}

}  // namespace
}  // namespace korvalis
