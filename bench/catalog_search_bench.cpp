// The nearest-star search over a catalog of a million stars, as the F4 search
// runs it: records read from the file, the count shown on the screen every
// hundred records and the keyboard polled with it. The catalog is written
// with the catalog writer when the program starts and removed at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "stars/catalog_search_screens.h"
#include "stars/catalog_writer.h"
#include "support/bench_file.h"

namespace korvalis {
namespace {

constexpr std::size_t catalog_stars = 1'000'000;

// Stars spread evenly over the sphere, from a fixed seed.
std::vector<CatalogRecord> random_sky(std::size_t count) {
    std::mt19937_64 random(20261221);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CatalogRecord> records;
    records.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        CatalogStar star;
        star.designation = "HD";
        star.catalog_number = std::to_string(n + 1);
        star.ra_hours = 24.0 * unit(random);
        star.dec_degrees = std::asin(2.0 * unit(random) - 1.0) * 57.29577951308238;
        star.pm_ra = 0.1;
        star.pm_dec = -1.0;
        star.magnitude = 6.0 + 6.0 * unit(random);
        records.push_back(*catalog_record_from(star).record);
    }
    return records;
}

const bench::BenchFile& catalog() {
    static const bench::BenchFile made(".CC1", [](const std::filesystem::path& path) {
        write_catalog(path, random_sky(catalog_stars));
    });
    return made;
}

void nearest_star_in_a_million(benchmark::State& state) {
    Screen screen;
    ScriptedTerminal terminal;
    terminal.on_idle_read([&terminal] { terminal.push_idle(); });  // nobody presses SPACE
    Console console{screen, terminal, [] {}};
    const CatalogScanHooks hooks = catalog_scan_hooks(console);
    const SkyPoint centre{15.0 * 18.6, 38.8};
    catalog();  // written before the clock starts
    for (auto _ : state) {
        CatalogOpening opening = open_catalog(catalog().path());
        const NearestCatalogStar nearest = find_nearest_catalog_star(*opening.file, centre, true, hooks);
        benchmark::DoNotOptimize(nearest.record_number);
    }
    state.counters["records"] = static_cast<double>(catalog_stars);
    state.counters["presents"] = static_cast<double>(terminal.presents()) / static_cast<double>(state.iterations());
}
BENCHMARK(nearest_star_in_a_million)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalis
