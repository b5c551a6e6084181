// The bytes the curses terminal writes for an idle once-a-second pass of
// display 1, of display 0 and of the sky now (display V, 13): the program runs on the fake clock with its
// terminal on a pseudo-terminal of 80 x 25, and a reader counts what arrives
// at the master side.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "console/curses_terminal.h"
#include "support/bench_app.h"
#include "support/pseudo_terminal.h"

namespace korvalis {
namespace {

constexpr int warm_up_passes = 3;

void idle_terminal_output(benchmark::State& run) {
    const int mode = static_cast<int>(run.range(0));
    ::setenv("TERM", "xterm-256color", 1);  // the same terminal type on every machine
    bench::PseudoTerminal pty;
    if (!pty.opened()) {
        run.SkipWithError("no pseudo-terminal");
        return;
    }
    long bytes_at_start = 0, bytes_at_end = 0;
    {
        CursesTerminal terminal(pty.output(), pty.input());
        terminal.start();
        bench::BenchApp program(terminal);
        if (!program.app.start_up({})) {
            run.SkipWithError("start-up ended");
            return;
        }
        program.show_display(mode);
        bench::PassWatch watch(program.app);
        int passes_seen = 0;
        bool started = false;
        program.sleeper.on_sleep = [&] {
            if (watch.pass_ended() && ++passes_seen > warm_up_passes) {
                if (!started) {
                    pty.settle();
                    bytes_at_start = pty.bytes_read();
                }
                started = true;
                if (!run.KeepRunning()) {
                    pty.settle();
                    bytes_at_end = pty.bytes_read();
                    throw bench::EndOfRun{};
                }
            }
            watch.restart();
        };
        program.run_main_loop();
        terminal.stop();
    }
    // The title, the first full screen and the warm-up passes: shows the
    // terminal was drawn on at all.
    run.counters["bytes_before_idle"] = static_cast<double>(bytes_at_start);
    run.counters["bytes_per_idle_pass"] =
        static_cast<double>(bytes_at_end - bytes_at_start) / static_cast<double>(run.iterations());
}
BENCHMARK(idle_terminal_output)->Arg(1)->Arg(0)->Arg(13)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalis
