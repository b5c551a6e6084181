// One apparent place of date from each theory of places: a planet, the Sun
// and the Moon, the Moon with the sidereal time, and the precise theory's
// shared frame of an instant alone.
#include <benchmark/benchmark.h>

#include "precise/place_theory.h"
#include "precise/precise_frame.h"

namespace korvalis {
namespace {

constexpr double start_jd = 2461411.333333;  // 2027 January 5, 20h UT
constexpr double delta_t = 69.2;

void BodyPlace(benchmark::State& run, Theory theory, int body) {
    const PlaceTheory& t = place_theory(theory);
    double jd = start_jd;
    for (auto _ : run) {
        benchmark::DoNotOptimize(t.body_place(body, jd, delta_t));
        jd += 0.37;  // a new instant each time, as the rows of an ephemeris
    }
    run.SetItemsProcessed(run.iterations());
}

void SunPlace(benchmark::State& run, Theory theory) {
    const PlaceTheory& t = place_theory(theory);
    double jd = start_jd;
    for (auto _ : run) {
        benchmark::DoNotOptimize(t.sun_place(jd, delta_t));
        jd += 0.37;
    }
    run.SetItemsProcessed(run.iterations());
}

// What the Moon's rising and setting read at each refining step.
void MoonAndSiderealTime(benchmark::State& run, Theory theory) {
    const PlaceTheory& t = place_theory(theory);
    double jd = start_jd;
    for (auto _ : run) {
        benchmark::DoNotOptimize(t.moon_and_sidereal(jd, delta_t, MoonSeriesSum::term_by_term));
        jd += 0.37;
    }
    run.SetItemsProcessed(run.iterations());
}

void PreciseFrameOfAnInstant(benchmark::State& run) {
    double jd = start_jd;
    for (auto _ : run) {
        benchmark::DoNotOptimize(precise_frame(jd, delta_t));
        jd += 0.37;
    }
    run.SetItemsProcessed(run.iterations());
}

BENCHMARK_CAPTURE(BodyPlace, saturn_precise, Theory::precise, 5);
BENCHMARK_CAPTURE(BodyPlace, saturn_classic, Theory::classic, 5);
BENCHMARK_CAPTURE(BodyPlace, mercury_precise, Theory::precise, 1);
BENCHMARK_CAPTURE(BodyPlace, mercury_classic, Theory::classic, 1);
BENCHMARK_CAPTURE(BodyPlace, pluto_precise, Theory::precise, 8);
BENCHMARK_CAPTURE(BodyPlace, moon_precise, Theory::precise, 10);
BENCHMARK_CAPTURE(BodyPlace, moon_classic, Theory::classic, 10);
BENCHMARK_CAPTURE(SunPlace, precise, Theory::precise);
BENCHMARK_CAPTURE(SunPlace, classic, Theory::classic);
BENCHMARK_CAPTURE(MoonAndSiderealTime, precise, Theory::precise);
BENCHMARK_CAPTURE(MoonAndSiderealTime, classic, Theory::classic);
BENCHMARK(PreciseFrameOfAnInstant);

}  // namespace
}  // namespace korvalis
