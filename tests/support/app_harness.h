#pragma once
// The whole program on the scripted terminal and the fake platform: keys are
// fed at chosen instants of the fake clock, so loop tests never wait or hang.
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "core/app.h"
#include "platform/platform.h"
#include "support/scratch_directory.h"

namespace korvalis::testing {

class AppHarness {
public:
    // `start` is the local time at the program's first site, the USNO at
    // UTC-5 (the fake zones know no rules, so no daylight hour comes in):
    // the computer's clock, which keeps UTC, is set five hours later.
    explicit AppHarness(ClockReading start = {1991, 12, 20, 43200.0}) {
        fake.clock.set(start);
        fake.clock.advance(usno_hours_behind_utc * 3600.0);
        start_seconds = fake.clock.now().seconds;
        const ClockReading utc = fake.clock.now();
        start_day = days_from_civil(utc.year, utc.month, utc.day);
    }
    static constexpr double usno_hours_behind_utc = 5.0;

    // Seconds of fake time since the harness started.
    double elapsed() const {
        const ClockReading now = fake.clock.now();
        return static_cast<double>(days_from_civil(now.year, now.month, now.day) - start_day) * 86400.0 +
               now.seconds - start_seconds;
    }

    // A key is handed over once the fake clock has run `at_seconds` from the start.
    void key_at(double at_seconds, Key key) { schedule.push_back({at_seconds, key}); }
    void char_at(double at_seconds, int c) { key_at(at_seconds, Key::character(c)); }
    void scan_at(double at_seconds, int code) { key_at(at_seconds, Key::extended(code)); }

    // Called on every poll that finds no scripted key.
    std::function<void()> on_idle;

    // Feeds the schedule; after it, and in any case after `limit` seconds,
    // ESC ends the run.
    void arm(double limit = 120.0) {
        terminal.on_idle_read([this, limit] {
            if (on_idle) on_idle();
            if (next < schedule.size() && elapsed() >= schedule[next].at) {
                terminal.push(schedule[next].key);
                ++next;
            } else if (elapsed() > limit) {
                terminal.push_char(key_escape);
            }
        });
    }

    int run(const std::vector<std::string>& arguments = {}) {
        arm();
        return app.run(arguments);
    }

    // First, so the program never touches the build directory's settings file.
    IsolatedWorkingDirectory working_directory{KORVALIS_BINARY_DIR};
    FakePlatform fake;
    Platform platform = fake.platform();
    Screen screen;
    ScriptedTerminal terminal;
    ProgramState state;
    Console console{screen, terminal, [this] { app.idle(); }};
    App app{console, platform, state};

private:
    struct Scheduled {
        double at;
        Key key;
    };
    std::vector<Scheduled> schedule;
    std::size_t next = 0;
    double start_seconds = 0.0;
    long start_day = 0;
};

}  // namespace korvalis::testing
