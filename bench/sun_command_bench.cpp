// korvalis --sun --days 3650 --format csv, as the command runs it but into a
// stream that keeps nothing: ten years of local dates at a mid-latitude site
// and at one inside the Arctic circle, where the Moon grazes the horizon,
// with each theory.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "commands/command_session.h"
#include "core/app.h"
#include "platform/time_zone_rules.h"

namespace korvalis {
namespace {

constexpr int days = 3650;

class DroppingBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int overflow(int c) override { return c; }
};

void SunCommandToCsv(benchmark::State& run, Site site, const char* zone, Theory theory) {
    // The system's zones, so the rows change their clocks as the real program does.
    SystemTimeZones zones;
    CommandSession session(zones, {2027, 1, 5, 75600.0}, {"", "/nonexistent/korvalis-bench", "/nonexistent"});
    OneShotRequest request;
    request.mode = OneShotMode::sun;
    request.format = OutputFormat::csv;
    request.days = days;
    request.at = parse_typed_date_time("2027-01-01");
    request.site = site;
    request.zone = zone;
    request.theory = theory;
    if (session.prepare(request).status != 0) {
        run.SkipWithError("the session did not start");
        return;
    }
    App& app = session.app();
    DroppingBuffer sink;
    std::ostream out(&sink);
    for (auto _ : run) {
        if (run_one_shot_mode(app, request, out).status != 0) {
            run.SkipWithError("the command failed");
            return;
        }
    }
    run.SetItemsProcessed(run.iterations() * days);
}

const Site berlin{"Berlin", 13.405, 52.52, 34.0};
const Site tromso{"Tromso", 18.9553, 69.6492, 10.0};
BENCHMARK_CAPTURE(SunCommandToCsv, berlin_classic, berlin, "Europe/Berlin", Theory::classic)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SunCommandToCsv, tromso_classic, tromso, "Europe/Oslo", Theory::classic)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SunCommandToCsv, berlin_precise, berlin, "Europe/Berlin", Theory::precise)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SunCommandToCsv, tromso_precise, tromso, "Europe/Oslo", Theory::precise)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace korvalis
