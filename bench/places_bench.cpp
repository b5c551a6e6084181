// Places and zones: reading the GeoNames towns from libgeonames, building
// the places with their 1-degree grid (once per run in the program), one
// nearest-town zone lookup, and one town search. The rule's share of right
// offsets is measured by holding each of 1 000 random towns out of the
// table and comparing the zone the rule then gives at the town with the
// town's own GeoNames zone, in July and January (printed once, on stderr).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "location/places.h"
#include "platform/time_zone_rules.h"

namespace korvalis {
namespace {

const SystemTimeZones& zones() {
    static const SystemTimeZones system;
    return system;
}

const std::vector<PopulatedPlace>& geonames() {
    static const std::vector<PopulatedPlace> towns = zones().populated_places();
    return towns;
}

const std::vector<ZoneCity>& zone_cities() {
    static const std::vector<ZoneCity> cities = parse_zone_city_table(zones().zone_city_table());
    return cities;
}

const Places& places() {
    static const Places built(geonames(), zone_cities());
    return built;
}

// Points near towns: a town picked at random, moved up to 30 km.
std::vector<GlobePoint> points_near_towns(std::size_t count) {
    std::mt19937 random(29);
    std::uniform_int_distribution<std::size_t> pick(0, geonames().size() - 1);
    std::uniform_real_distribution<double> shift(-0.27, 0.27);
    std::vector<GlobePoint> points;
    for (std::size_t i = 0; i < count; ++i) {
        const PopulatedPlace& town = geonames()[pick(random)];
        points.push_back({town.longitude + shift(random), town.latitude + shift(random)});
    }
    return points;
}

void BM_ReadGeoNamesTowns(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(zones().populated_places());
    state.counters["towns"] = static_cast<double>(geonames().size());
}
BENCHMARK(BM_ReadGeoNamesTowns)->Unit(benchmark::kMillisecond);

void BM_BuildPlacesAndGrid(benchmark::State& state) {
    for (auto _ : state) {
        const Places built(geonames(), zone_cities());
        benchmark::DoNotOptimize(built.towns().data());
    }
    state.counters["points"] = static_cast<double>(geonames().size() + zone_cities().size());
}
BENCHMARK(BM_BuildPlacesAndGrid)->Unit(benchmark::kMillisecond);

void BM_ZoneOfAPoint(benchmark::State& state) {
    const std::vector<GlobePoint> points = points_near_towns(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const GlobePoint& p = points[i++ & 4095];
        benchmark::DoNotOptimize(places().zone_at(p.longitude, p.latitude));
    }
}
BENCHMARK(BM_ZoneOfAPoint)->Unit(benchmark::kMicrosecond);

void BM_ZoneAtSea(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(places().zone_at(-35.0, 35.0));
}
BENCHMARK(BM_ZoneAtSea)->Unit(benchmark::kMicrosecond);

void BM_TownSearch(benchmark::State& state) {
    const CityQuery query = city_query_of("London");
    for (auto _ : state) benchmark::DoNotOptimize(places().towns_matching(query));
}
BENCHMARK(BM_TownSearch)->Unit(benchmark::kMicrosecond);

long offset_at(const std::string& zone, double unix_seconds) {
    const auto state = zones().at(zone, unix_seconds);
    return state ? state->offset_seconds : 99999;
}

void BM_LeaveOneOutShare(benchmark::State& state) {
    constexpr double july = 1784116800, january = 1768478400;  // 2026-07-15 and 2026-01-15, 12:00 UTC
    std::mt19937 random(1000);
    std::uniform_int_distribution<std::size_t> pick(0, places().towns().size() - 1);
    std::vector<std::size_t> held_out(1000);
    for (std::size_t& i : held_out) i = pick(random);
    int right_july = 0, right_january = 0, nautical = 0;
    std::map<std::string, int> wrong;
    for (auto _ : state) {
        right_july = right_january = nautical = 0;
        wrong.clear();
        for (const std::size_t i : held_out) {
            const PopulatedPlace& town = places().towns()[i];
            const std::string zone = places().zone_without_town(i);
            if (is_nautical_zone(zone)) ++nautical;
            const bool in_july = offset_at(zone, july) == offset_at(town.zone, july);
            const bool in_january = offset_at(zone, january) == offset_at(town.zone, january);
            right_july += in_july;
            right_january += in_january;
            if (!in_july || !in_january) ++wrong[town.country + " " + town.zone + " -> " + zone];
        }
    }
    state.counters["right_july"] = right_july / 1000.0;
    state.counters["right_january"] = right_january / 1000.0;
    state.counters["nautical"] = nautical;
    static bool told = false;
    if (!told) {
        told = true;
        std::fprintf(stderr, "held-out towns with a wrong offset (truth -> rule):\n");
        for (const auto& [pair, count] : wrong) std::fprintf(stderr, "  %3d  %s\n", count, pair.c_str());
    }
}
BENCHMARK(BM_LeaveOneOutShare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace korvalis
