// The equinoxes and solstices of the calendar with the precise Sun, in TT
// against PyEphem's (tools/precise-reference/precise_reference.py seasons):
// 0.6" of the Sun is a quarter of a minute of its motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "precise/place_theory.h"
#include "timekeeping/calendar.h"
#include "timekeeping/delta_t.h"

namespace korvalis {
namespace {

struct SeasonsReference {
    int year;
    double jd_tt[4];  // March equinox, June solstice, September equinox, December solstice
};

constexpr SeasonsReference seasons[] = {
#include "precise/reference_seasons.inc"
};

constexpr double half_a_minute = 30.0;  // seconds

double largest_error_seconds(Theory theory) {
    const PlaceTheory& t = place_theory(theory);
    const SunLongitudeAt sun = [&t](double jd_tt) { return t.sun_apparent_longitude(jd_tt); };
    double worst = 0;
    for (const SeasonsReference& r : seasons) {
        for (int k = 0; k < 4; ++k) {
            const SeasonInstant s =
                equinox_or_solstice(static_cast<SeasonEvent>(k + 1), r.year, CalendarRule::gregorian_from_1582, sun);
            // Back to TT with the same Delta T the search took off.
            double jd_tt = s.jd_ut;
            for (int i = 0; i < 3; ++i) jd_tt = s.jd_ut + delta_t_seconds(jd_tt) / 86400.0;
            worst = std::max(worst, std::fabs(jd_tt - r.jd_tt[k]) * 86400.0);
        }
    }
    return worst;
}

TEST(PreciseSeasons, EquinoxesAndSolsticesWithinHalfAMinuteFrom1900To2100) {
    const double precise = largest_error_seconds(Theory::precise);
    const double classic = largest_error_seconds(Theory::classic);
    std::printf("equinoxes and solstices, largest error: precise %.1f s, classic %.1f s\n", precise, classic);
    EXPECT_LT(precise, half_a_minute);
    EXPECT_GT(classic, precise);
}

}  // namespace
}  // namespace korvalis
