#pragma once
// Everything outside the program that it talks to, passed to the app as one.
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/program_runner.h"
#include "platform/sleeper.h"
#include "platform/sound.h"
#include "platform/time_zone_rules.h"

namespace korvalis {

struct Platform {
    Clock& clock;
    Sleeper& sleeper;
    ProgramRunner& runner;
    Sound& sound;
    Printer& printer;
    TimeZones& zones;
};

// The fakes tests run the program on.
struct FakePlatform {
    FakeClock clock;
    FakeSleeper sleeper{clock};
    FakeRunner runner;
    FakeSound sound;
    FakePrinter printer;
    FakeTimeZones zones;
    Platform platform() { return {clock, sleeper, runner, sound, printer, zones}; }
};

}  // namespace korvalis
