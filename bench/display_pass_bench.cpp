// One once-a-second pass of each display 0-12 and of the pictures V (13) and G (14), drawing to the Screen and
// presenting it to the scripted terminal, as the main loop runs it with no
// key pressed. The time of a pass is taken from the sleep before it to the
// sleep after it, on the fake clock, so nothing but the program's own work is
// measured. The second argument is the theory of places: 1 precise (a new
// settings file's), 0 classic.
#include <benchmark/benchmark.h>

#include "console/scripted_terminal.h"
#include "support/bench_app.h"

namespace korvalis {
namespace {

constexpr int warm_up_passes = 3;

void display_pass(benchmark::State& run) {
    const int mode = static_cast<int>(run.range(0));
    ScriptedTerminal terminal;
    terminal.on_idle_read([&terminal] { terminal.push_idle(); });  // nobody presses a key
    bench::BenchApp program(terminal);
    if (!program.app.start_up({})) {
        run.SkipWithError("start-up ended");
        return;
    }
    program.state.theory = run.range(1) != 0 ? Theory::precise : Theory::classic;
    program.show_display(mode);
    if (mode == planet_data) terminal.push_char('5');  // display 9 first asks for a body: Jupiter
    bench::PassWatch watch(program.app);
    int passes_seen = 0;
    bool started = false;
    program.sleeper.on_sleep = [&] {
        if (watch.pass_ended() && ++passes_seen > warm_up_passes) {
            if (started) run.SetIterationTime(watch.last_interval());
            started = true;
            if (!run.KeepRunning()) throw bench::EndOfRun{};
        }
        watch.restart();
    };
    program.run_main_loop();
    if (program.state.display_mode != mode) run.SkipWithError("the display fell back");
    run.counters["presents_per_pass"] =
        static_cast<double>(terminal.presents()) / static_cast<double>(program.app.passes());
    if (mode == sky_display) {
        run.counters["stars_drawn"] = program.state.pictures.last_counts.stars;
        run.counters["lines_drawn"] = program.state.pictures.last_counts.lines;
    }
}
BENCHMARK(display_pass)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 14, 1), {1, 0}})
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalis
