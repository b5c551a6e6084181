// A city search over a city file of 100 000 lines, as the F6 search runs it:
// the keyboard polled (and the screen presented) every thousand lines, the
// count shown every fifty lines. The entry matches no line, so the whole file is
// read. The file is written when the program starts and removed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/scripted_terminal.h"
#include "console/text_forms.h"
#include "location/city_search.h"
#include "support/bench_file.h"
#include "support/pseudo_terminal.h"

namespace korvalis {
namespace {

constexpr int city_lines = 100'000;

const bench::BenchFile& city_file() {
    static const bench::BenchFile made(".CTY", [](const std::filesystem::path& path) {
        std::ofstream out(path, std::ios::binary);
        for (int n = 0; n < city_lines; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "Town %06d, County %03d, Country %02d", n, n % 997, n % 89);
            out << city_line_of({name, -180.0 + 360.0 * n / city_lines, -60.0 + 0.0012 * n,
                                 static_cast<float>(n % 3000)});
        }
    });
    return made;
}

const char* const entries[] = {"Nowhere", "/COUNTY 1000", "-NOWHERE"};

// One search of the whole file on the console, as the search screen runs it.
void search_whole_file(benchmark::State& run, Console& console, const std::string& entry) {
    Screen& screen = console.screen();
    const auto show_count = [&](int count) {
        screen.move_cursor(9, 42);
        screen.print_text(format_picture("(#####)", count));
    };
    CitySearch search = start_city_search(city_file().path().string(), entry);
    const CitySearchStep step = search.next([&] { return console.poll_key().is(' '); }, show_count);
    if (step.kind != CitySearchStep::Kind::end_of_file) run.SkipWithError("the search found a line");
}

void city_search_of_the_whole_file(benchmark::State& run) {
    Screen screen;
    ScriptedTerminal terminal;
    terminal.on_idle_read([&terminal] { terminal.push_idle(); });  // nobody presses SPACE
    Console console{screen, terminal, [] {}};
    city_file();  // written before the clock starts
    for (auto _ : run) search_whole_file(run, console, entries[run.range(0)]);
    run.counters["lines"] = city_lines;
}
BENCHMARK(city_search_of_the_whole_file)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same on the curses terminal, writing to a pseudo-terminal: every poll
// presents the screen, so this is what the user waits for.
void city_search_on_a_terminal(benchmark::State& run) {
    ::setenv("TERM", "xterm-256color", 1);
    bench::PseudoTerminal pty;
    if (!pty.opened()) {
        run.SkipWithError("no pseudo-terminal");
        return;
    }
    Screen screen;
    CursesTerminal terminal(pty.output(), pty.input());
    terminal.start();
    Console console{screen, terminal, [] {}};
    city_file();
    for (auto _ : run) search_whole_file(run, console, entries[0]);
    terminal.stop();
    run.counters["lines"] = city_lines;
}
BENCHMARK(city_search_on_a_terminal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalis
