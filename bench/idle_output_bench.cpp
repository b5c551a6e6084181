// The bytes the curses terminal writes for an idle once-a-second pass of
// display 1 and of display 0: the program runs on the fake clock with its
// terminal on a pseudo-terminal of 80 x 25, and a reader counts what arrives
// at the master side.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <pty.h>
#include <thread>
#include <unistd.h>

#include "console/curses_terminal.h"
#include "support/bench_app.h"

namespace korvalis {
namespace {

constexpr int warm_up_passes = 3;
// Long enough for the reader to take in what the last pass wrote.
constexpr auto settle = std::chrono::milliseconds(100);

class PseudoTerminal {
public:
    PseudoTerminal() {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
        output_ = fdopen(slave_, "w");
        input_ = fdopen(dup(slave_), "r");
        reader_ = std::thread([this] {
            char buffer[4096];
            for (;;) {
                const ssize_t got = ::read(master_, buffer, sizeof buffer);
                if (got <= 0) return;
                bytes_ += static_cast<long>(got);
            }
        });
    }
    ~PseudoTerminal() {
        if (input_ != nullptr) std::fclose(input_);
        if (output_ != nullptr) std::fclose(output_);  // the reader sees the end
        if (reader_.joinable()) reader_.join();
        if (master_ >= 0) ::close(master_);
    }
    bool opened() const { return output_ != nullptr && input_ != nullptr; }
    std::FILE* output() const { return output_; }
    std::FILE* input() const { return input_; }
    long bytes_read() const { return bytes_; }

private:
    int master_ = -1, slave_ = -1;
    std::FILE* output_ = nullptr;
    std::FILE* input_ = nullptr;
    std::atomic<long> bytes_{0};
    std::thread reader_;
};

void idle_terminal_output(benchmark::State& run) {
    const int mode = static_cast<int>(run.range(0));
    ::setenv("TERM", "xterm-256color", 1);  // the same terminal type on every machine
    PseudoTerminal pty;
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
                    std::this_thread::sleep_for(settle);
                    bytes_at_start = pty.bytes_read();
                }
                started = true;
                if (!run.KeepRunning()) {
                    std::this_thread::sleep_for(settle);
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
BENCHMARK(idle_terminal_output)->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalis
