#pragma once
// Waiting: a plain sleep, and the idle wait for a key, which ends early when
// input arrives, a signal is noted, or the terminal goes away.
#include "platform/clock.h"

namespace korvalis {

enum class WaitResult { timeout, input, woken, input_closed };

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleep(double seconds) = 0;
    // Waits up to `at_most` seconds for a key.
    virtual WaitResult wait_for_input(double at_most) {
        sleep(at_most);
        return WaitResult::timeout;
    }
};

class SystemSleeper : public Sleeper {
public:
    // input_fd: the terminal whose keys end a wait; -1 for none (a wait is
    // then a plain sleep that a signal still cuts short).
    explicit SystemSleeper(int input_fd = -1) : input_fd_(input_fd) {}
    void sleep(double seconds) override;
    WaitResult wait_for_input(double at_most) override;

private:
    int input_fd_;
};

// Sleeping in a test moves the fake clock on instead of waiting. A wait for
// input moves it by at most `input_step` seconds, so a scripted key comes in
// soon after the instant it was scheduled for.
class FakeSleeper : public Sleeper {
public:
    explicit FakeSleeper(FakeClock& clock, double input_step = 0.02) : clock_(clock), input_step_(input_step) {}
    void sleep(double seconds) override {
        clock_.advance(seconds);
        slept_ += seconds;
    }
    WaitResult wait_for_input(double at_most) override {
        ++waits_;
        sleep(at_most < input_step_ ? at_most : input_step_);
        return WaitResult::timeout;
    }
    void set_input_step(double seconds) { input_step_ = seconds; }
    double slept() const { return slept_; }
    long waits() const { return waits_; }

private:
    FakeClock& clock_;
    double input_step_;
    double slept_ = 0.0;
    long waits_ = 0;
};

}  // namespace korvalis
