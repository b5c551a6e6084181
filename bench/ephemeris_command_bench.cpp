// korvalis --ephemeris TARGET --count 100000 --format csv, as the command
// runs it but into a stream that keeps nothing: rows per second for Jupiter
// and the Moon, and for a table star.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "commands/command_session.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "core/app.h"
#include "platform/platform.h"

namespace korvalis {
namespace {

constexpr int rows = 100000;

// Counts the bytes and drops them, as /dev/null does.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
    int overflow(int c) override {
        ++bytes;
        return c;
    }
};

void EphemerisCommandToCsv(benchmark::State& run, const char* target) {
    FakePlatform fake;
    Platform platform = fake.platform();
    Screen screen;
    ScriptedTerminal terminal;
    ProgramState state;
    Console console{screen, terminal, [] {}};
    App app{console, platform, state};
    OneShotRequest request;
    request.mode = OneShotMode::ephemeris;
    request.format = OutputFormat::csv;
    request.target = target;
    request.count = rows;
    request.at = parse_typed_date_time("2027-01-05T21:00:00Z");
    request.site = Site{"Greenwich", 0.0, 51.48, 46.0};
    CountingBuffer sink;
    std::ostream out(&sink);
    for (auto _ : run) {
        if (place_request(app, request).status != 0 || run_one_shot_mode(app, request, out).status != 0) {
            run.SkipWithError("the command failed");
            return;
        }
    }
    run.SetItemsProcessed(run.iterations() * rows);
    run.counters["bytes_per_row"] = static_cast<double>(sink.bytes) / static_cast<double>(run.iterations() * rows);
}
BENCHMARK_CAPTURE(EphemerisCommandToCsv, jupiter, "jupiter")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EphemerisCommandToCsv, moon, "moon")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EphemerisCommandToCsv, sirius, "sirius")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvalis
