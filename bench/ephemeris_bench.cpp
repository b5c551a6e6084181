// A long ephemeris of a planet appended to a file through F2, as the user asks
// for one: lines per second for Mercury, Jupiter, Saturn and Pluto.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "core/app.h"
#include "platform/platform.h"

namespace korvalis {
namespace {

constexpr int lines = 100000;

void PlanetEphemerisToAFile(benchmark::State& run) {
    const auto target = static_cast<std::int32_t>(run.range(0));
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / ("korvalis-bench-" + std::to_string(getpid()) + ".eph");
    FakePlatform fake;
    Platform platform = fake.platform();
    Screen screen;
    ScriptedTerminal terminal;
    ProgramState state;
    Console console{screen, terminal, [] {}};
    App app{console, platform, state};
    state.clock_state = clocks_off;
    state.targets.target = Target{target, "Planet", 0.0, 0.0, 0.0f, 0.0f, 0.0f};
    for (auto _ : run) {
        fs::remove(path);
        // Equinox of date, hourly steps, to the file.
        terminal.push_text("1\r1H\r" + std::to_string(lines) + "\rF" + path.string() + "\r");
        app.dispatch_key(Key::extended(scan::f2));
        benchmark::DoNotOptimize(fs::file_size(path));
    }
    run.SetItemsProcessed(run.iterations() * lines);
    run.counters["file_bytes"] = static_cast<double>(fs::file_size(path));
    fs::remove(path);
}
// Target numbers: Mercury 101, Jupiter 105, Saturn 106, Pluto 109.
BENCHMARK(PlanetEphemerisToAFile)->ArgName("target")->Arg(101)->Arg(105)->Arg(106)->Arg(109)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvalis
