// A city search over a city file of 100 000 lines, as the F6 search runs it:
// the keyboard polled (and the screen presented) before every line, the count
// shown every fifty lines. The entry matches no line, so the whole file is
// read. The file is written when the program starts and removed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "console/text_forms.h"
#include "location/city_search.h"
#include "support/bench_file.h"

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

void city_search_of_the_whole_file(benchmark::State& run) {
    const char* entries[] = {"Nowhere", "/COUNTY 1000", "-NOWHERE"};
    const std::string entry = entries[run.range(0)];
    Screen screen;
    ScriptedTerminal terminal;
    terminal.on_idle_read([&terminal] { terminal.push_idle(); });  // nobody presses SPACE
    Console console{screen, terminal, [] {}};
    int lines_read = 0;
    for (auto _ : run) {
        CitySearch search = start_city_search(city_file().path().string(), entry);
        const auto show_count = [&](int count) {
            screen.move_cursor(9, 42);
            screen.print_text(format_picture("(#####)", count));
            lines_read = count;
        };
        const CitySearchStep step = search.next([&] { return console.poll_key().is(' '); }, show_count);
        if (step.kind != CitySearchStep::Kind::end_of_file) run.SkipWithError("the search found a line");
    }
    run.counters["lines"] = city_lines;
    run.counters["last_count"] = lines_read;
}
BENCHMARK(city_search_of_the_whole_file)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalis
