#pragma once
// The whole program on the fake clock for benchmarks: every sleep of the
// main loop calls back the benchmark, which measures the once-a-second
// passes between them and ends the run by throwing EndOfRun.
#include <chrono>
#include <functional>

#include "console/console.h"
#include "core/app.h"
#include "platform/platform.h"
#include "support/scratch_directory.h"
#include "timekeeping/calendar.h"

namespace korvalis::bench {

struct EndOfRun {};

// Advances the fake clock as the fake sleeper does, then calls back.
class CallbackSleeper : public Sleeper {
public:
    explicit CallbackSleeper(FakeClock& clock) : clock_(clock) {}
    void sleep(double seconds) override {
        clock_.advance(seconds);
        if (on_sleep) on_sleep();
    }
    std::function<void()> on_sleep;

private:
    FakeClock& clock_;
};

// 21 December 2026, 10h local time.
inline constexpr ClockReading bench_start{2026, 12, 21, 36000.0};

struct BenchApp {
    explicit BenchApp(Terminal& terminal) : console{screen, terminal, [this] { app.idle(); }} {
        fake.clock.set(bench_start);
    }

    // Makes display `mode` available (an alarm set far ahead, a vessel under
    // way) and shows it, once start-up is over.
    void show_display(int mode) {
        if (mode == alarm_countdown) {
            state.alarm_set = true;
            state.alarm_seconds = 23 * 3600.0;
        }
        if (mode == navigation_display) {
            state.clock_ut_offset_seconds = 0;
            // Fixed at 0h UT of the day, so the vessel has run some hours.
            state.navigation.fix_jd = julian_date_from_calendar(bench_start.day, bench_start.month,
                                                                bench_start.year, CalendarRule::gregorian_from_1582);
            state.navigation.fix_longitude = -70.0;
            state.navigation.fix_latitude = 40.0;
            state.navigation.course = 90.0;
            state.navigation.speed_knots = 10.0f;
            state.destination = {"BUZZARDS BAY", -68.0, 40.0, 0.0f};
            state.navigation_state = 2;
        }
        if (mode == interval_timer_display) app.start_interval_timer();
        state.display_mode = mode;
    }

    // Runs the main loop until on_sleep throws EndOfRun.
    void run_main_loop() {
        try {
            app.main_loop();
        } catch (const EndOfRun&) {
        }
    }

    // First, so the program never touches the build directory's settings file.
    testing::IsolatedWorkingDirectory working_directory{KORVALIS_BINARY_DIR};
    FakePlatform fake;
    CallbackSleeper sleeper{fake.clock};
    Platform platform{fake.clock, sleeper, fake.runner, fake.sound, fake.printer, fake.zones};
    Screen screen;
    ProgramState state;
    Console console;
    App app{console, platform, state};
};

// Watches the passes from the sleeps around them: the real time from the
// sleep before a pass to the sleep after it is the pass with its drawing and
// the presents and polls around it.
class PassWatch {
public:
    explicit PassWatch(const App& app) : app_(app) {}
    // True once per pass, at the sleep after it.
    bool pass_ended() {
        const auto now = std::chrono::steady_clock::now();
        last_interval_ = std::chrono::duration<double>(now - last_sleep_).count();
        const bool ended = app_.passes() != seen_passes_;
        seen_passes_ = app_.passes();
        return ended;
    }
    double last_interval() const { return last_interval_; }
    // Called last in the sleep, so the benchmark's own work is left out.
    void restart() { last_sleep_ = std::chrono::steady_clock::now(); }

private:
    const App& app_;
    long seen_passes_ = 0;
    double last_interval_ = 0;
    std::chrono::steady_clock::time_point last_sleep_ = std::chrono::steady_clock::now();
};

}  // namespace korvalis::bench
