// The reduction of a full set of seven sights (the Sun, the Moon, Venus and
// four stars) from a dead reckoning twenty miles off, and the quality of the
// fix it settles on: what F4 computes between the last entry and the result.
#include <benchmark/benchmark.h>

#include "navigation/fix_quality.h"
#include "navigation/sight_voyage.h"

namespace korvalis {
namespace {

SightList seven_sights(const testing::Voyage& voyage) {
    SightList sights;
    sights[0] = voyage.observe(SightBody::sun, 17.0, Limb::lower);
    sights[1] = voyage.observe(SightBody::moon, 17.5, Limb::upper);
    sights[2] = voyage.observe(SightBody::venus, 19.5);
    const int stars[] = {5, 20, 33, 49};
    for (std::size_t k = 0; k < 4; ++k) sights[3 + k] = voyage.observe(stars[k], 19.6 + 0.05 * k);
    return sights;
}

void BM_ReduceSevenSights(benchmark::State& state) {
    testing::Voyage voyage;
    voyage.truth.fix_jd = 2460654.5 + 19.0 / 24.0;  // 2024 December 10, 19h UT
    voyage.truth.fix_longitude = -30.0;
    voyage.truth.fix_latitude = 40.0;
    voyage.truth.course = 90.0;
    voyage.truth.speed_knots = 10.0f;
    const SightList observed = seven_sights(voyage);
    for (auto _ : state) {
        NavigationState nav = voyage.truth;
        nav.fix_longitude += 0.3;
        nav.fix_latitude -= 0.2;
        SightList sights = observed;
        const ReductionOutcome outcome =
            reduce_sights(nav, sights, testing::star_table(), j2000_jd, voyage.conditions, place_theory(Theory::classic));
        const FixQuality quality = assess_fix(lines_of_position(sights));
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(quality);
    }
}
BENCHMARK(BM_ReduceSevenSights)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalis
