// The pictures drawn on their own: the full-screen whole sky of SHIFT-V in a
// 120 x 40 terminal, and the chart round the target (V again), each with
// the stars and lines it drew.
#include <benchmark/benchmark.h>

#include "console/cell_grid.h"
#include "console/scripted_terminal.h"
#include "core/screen_calls.h"
#include "support/bench_app.h"

namespace korvalis {
namespace {

// Starts the program and runs `draw` for every iteration, then tells what
// the last picture drew.
template <class Prepare, class Draw>
void picture_run(benchmark::State& run, Prepare prepare, Draw draw) {
    ScriptedTerminal terminal;
    terminal.push_idle(1000);
    bench::BenchApp program(terminal);
    if (!program.app.start_up({})) {
        run.SkipWithError("start-up ended");
        return;
    }
    program.app.update_instant();
    prepare(program);
    for (auto _ : run) draw(program);
    run.counters["stars_drawn"] = program.state.pictures.last_counts.stars;
    run.counters["lines_drawn"] = program.state.pictures.last_counts.lines;
}

void full_screen_sky(benchmark::State& run) {
    CellGrid grid(40, 120);
    picture_run(run, [](bench::BenchApp&) {}, [&grid](bench::BenchApp& program) {
        draw_full_sky(program.app, grid);
        benchmark::DoNotOptimize(grid);
    });
}
BENCHMARK(full_screen_sky)->Unit(benchmark::kMicrosecond);

void target_chart(benchmark::State& run) {
    picture_run(
        run,
        [](bench::BenchApp& program) {
            make_table_star_target(program.app, 49);
            program.state.display_mode = sky_display;
            program.state.pictures.sky_view = sky_view_target;
        },
        [](bench::BenchApp& program) { draw_sky_display(program.app); });
}
BENCHMARK(target_chart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalis
