// korvalis --ephemeris TARGET --count 100000 --format csv, as the command
// runs it but into a stream that keeps nothing: rows per second for Jupiter
// and the Moon (with each theory of places), and for a table star.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "commands/command_session.h"
#include "core/app.h"
#include "platform/time_zone_rules.h"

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

void EphemerisCommandTo(benchmark::State& run, const char* target, OutputFormat format,
                        Theory theory = Theory::precise) {
    // The command's own session, with no settings file: the program's defaults.
    FakeTimeZones zones;
    CommandSession session(zones, {2027, 1, 5, 75600.0}, {"", "/nonexistent/korvalis-bench", "/nonexistent"});
    OneShotRequest request;
    request.mode = OneShotMode::ephemeris;
    request.format = format;
    request.target = target;
    request.count = rows;
    request.start = parse_typed_date_time("2027-01-05T21:00:00Z");  // every run the same rows
    request.site = Site{"Greenwich", 0.0, 51.48, 46.0};
    request.theory = theory;
    if (session.prepare(request).status != 0) {
        run.SkipWithError("the session did not start");
        return;
    }
    App& app = session.app();
    CountingBuffer sink;
    std::ostream out(&sink);
    for (auto _ : run) {
        if (run_one_shot_mode(app, request, out).status != 0) {
            run.SkipWithError("the command failed");
            return;
        }
    }
    run.SetItemsProcessed(run.iterations() * rows);
    run.counters["bytes_per_row"] = static_cast<double>(sink.bytes) / static_cast<double>(run.iterations() * rows);
}
void EphemerisCommandToCsv(benchmark::State& run, const char* target) { EphemerisCommandTo(run, target, OutputFormat::csv); }
// The aligned text table, written row by row as CSV is.
void EphemerisCommandToText(benchmark::State& run, const char* target) {
    EphemerisCommandTo(run, target, OutputFormat::text);
}
// The same rows with the classic theory of places.
void EphemerisCommandToCsvClassic(benchmark::State& run, const char* target) {
    EphemerisCommandTo(run, target, OutputFormat::csv, Theory::classic);
}
BENCHMARK_CAPTURE(EphemerisCommandToCsv, jupiter, "jupiter")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EphemerisCommandToCsvClassic, jupiter, "jupiter")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EphemerisCommandToCsv, moon, "moon")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EphemerisCommandToCsvClassic, moon, "moon")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EphemerisCommandToCsv, sirius, "sirius")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EphemerisCommandToText, sirius, "sirius")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvalis
