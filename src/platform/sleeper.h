#pragma once
#include "platform/clock.h"

namespace korvalis {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleep(double seconds) = 0;
};

class SystemSleeper : public Sleeper {
public:
    void sleep(double seconds) override;
};

// Sleeping in a test moves the fake clock on instead of waiting.
class FakeSleeper : public Sleeper {
public:
    explicit FakeSleeper(FakeClock& clock) : clock_(clock) {}
    void sleep(double seconds) override {
        clock_.advance(seconds);
        slept_ += seconds;
    }
    double slept() const { return slept_; }

private:
    FakeClock& clock_;
    double slept_ = 0.0;
};

}  // namespace korvalis
