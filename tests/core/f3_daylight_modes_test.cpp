// F3 in each daylight mode, at the Naval Observatory with its tz zone and at a
// typed site on the same longitude without one: a local time is shown as
// typed (or, in the hour a spring change skips, as the tz database moves it),
// and UTC follows the mode's offset at that local time. A date typed alone
// keeps the local time of day; a "U" time is UTC.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "core/app.h"
#include "core/options_rules.h"
#include "core/screen_calls.h"
#include "platform/platform.h"
#include "platform/time_zone_rules.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

enum Mode { off, on, automatic, tz };

// The program on the system's tz database, its clock on 2027 January 15,
// 17:00 UTC (12:00 EST).
struct ZonedRun {
    explicit ZonedRun(Mode mode, bool site_has_zone) {
        started = app.start_up({});
        fake.clock.set({2027, 1, 15, 17 * 3600.0});
        // Every key is pushed before it is read: a wait for another is a fault.
        terminal.end_script();
        state.local_site = {site_has_zone ? " U.S. Naval Observatory" : " Typed Site", -77.0656, 38.9217, 92.0};
        state.site_zone = site_has_zone ? "America/New_York" : "";
        state.zone_correction = 0.0;
        state.daylight_mode = mode == tz ? daylight_by_zone : mode == automatic ? daylight_by_us_rule : daylight_by_hand;
        state.daylight_flag = mode == on ? 1 : 0;
        state.clock_state = clocks_on;
        settle();
    }
    // What the next passes of the main loop do.
    void settle() {
        derive_zone_and_instant(app);
        for (int pass = 0; pass < 2; ++pass) {
            app.update_instant();
            daylight_check(app);
        }
        app.update_instant();
    }
    void f3(const std::string& time, const std::string& date) {
        terminal.push_text(time + "\r" + date + "\r");
        app.dispatch_key(Key::extended(scan::f3));
        settle();
    }

    testing::IsolatedWorkingDirectory working_directory{KORVALIS_BINARY_DIR};
    FakePlatform fake;
    SystemTimeZones zones;
    Platform platform{fake.clock, fake.sleeper, fake.runner, fake.sound, fake.printer, zones};
    Screen screen;
    ScriptedTerminal terminal;
    ProgramState state;
    Console console{screen, terminal, [this] { app.idle(); }};
    App app{console, platform, state};
    bool started = false;
};

struct Entry {
    const char* why;
    const char* time;  // typed; "" skips it
    const char* date;
    // Shown afterwards in OFF, ON, AUTO and TZ: local time, UTC date and time.
    const char* local[4];
    const char* utc_date[4];
    const char* utc[4];
};

// OFF is UTC-5 and ON UTC-4 all year; AUTO and TZ follow the US rule, which
// America/New_York keeps (tools/local-time-reference for the change days).
const Entry entries[] = {
    {"a local time on a date of the same state", "12:00", "15,1,2027",
     {"12:00:00", "12:00:00", "12:00:00", "12:00:00"}, {"15-01-2027", "15-01-2027", "15-01-2027", "15-01-2027"},
     {"17:00:00", "16:00:00", "17:00:00", "17:00:00"}},
    {"a local time on a date of the other state", "12:00", "15,7,2027",
     {"12:00:00", "12:00:00", "12:00:00", "12:00:00"}, {"15-07-2027", "15-07-2027", "15-07-2027", "15-07-2027"},
     {"17:00:00", "16:00:00", "16:00:00", "16:00:00"}},
    // ON showed 13:00 before.
    {"a date alone keeps the local time of day", "", "15,7,2027",
     {"12:00:00", "13:00:00", "12:00:00", "12:00:00"}, {"15-07-2027", "15-07-2027", "15-07-2027", "15-07-2027"},
     {"17:00:00", "17:00:00", "16:00:00", "16:00:00"}},
    {"a U time is UTC", "16:00U", "15,7,2027",
     {"11:00:00", "12:00:00", "12:00:00", "12:00:00"}, {"15-07-2027", "15-07-2027", "15-07-2027", "15-07-2027"},
     {"16:00:00", "16:00:00", "16:00:00", "16:00:00"}},
    {"spring change day, 01:30", "01:30", "8,3,2026",
     {"01:30:00", "01:30:00", "01:30:00", "01:30:00"}, {"08-03-2026", "08-03-2026", "08-03-2026", "08-03-2026"},
     {"06:30:00", "05:30:00", "06:30:00", "06:30:00"}},
    {"spring change day, 02:30: skipped, read as 03:30", "02:30", "8,3,2026",
     {"02:30:00", "02:30:00", "03:30:00", "03:30:00"}, {"08-03-2026", "08-03-2026", "08-03-2026", "08-03-2026"},
     {"07:30:00", "06:30:00", "07:30:00", "07:30:00"}},
    {"spring change day, 03:30", "03:30", "8,3,2026",
     {"03:30:00", "03:30:00", "03:30:00", "03:30:00"}, {"08-03-2026", "08-03-2026", "08-03-2026", "08-03-2026"},
     {"08:30:00", "07:30:00", "07:30:00", "07:30:00"}},
    {"spring change day, 12:00", "12:00", "8,3,2026",
     {"12:00:00", "12:00:00", "12:00:00", "12:00:00"}, {"08-03-2026", "08-03-2026", "08-03-2026", "08-03-2026"},
     {"17:00:00", "16:00:00", "16:00:00", "16:00:00"}},
    {"autumn change day, 01:30: repeated, the first", "01:30", "1,11,2026",
     {"01:30:00", "01:30:00", "01:30:00", "01:30:00"}, {"01-11-2026", "01-11-2026", "01-11-2026", "01-11-2026"},
     {"06:30:00", "05:30:00", "05:30:00", "05:30:00"}},
    {"autumn change day, 02:30", "02:30", "1,11,2026",
     {"02:30:00", "02:30:00", "02:30:00", "02:30:00"}, {"01-11-2026", "01-11-2026", "01-11-2026", "01-11-2026"},
     {"07:30:00", "06:30:00", "07:30:00", "07:30:00"}},
    {"autumn change day, 03:30", "03:30", "1,11,2026",
     {"03:30:00", "03:30:00", "03:30:00", "03:30:00"}, {"01-11-2026", "01-11-2026", "01-11-2026", "01-11-2026"},
     {"08:30:00", "07:30:00", "08:30:00", "08:30:00"}},
    {"autumn change day, 12:00", "12:00", "1,11,2026",
     {"12:00:00", "12:00:00", "12:00:00", "12:00:00"}, {"01-11-2026", "01-11-2026", "01-11-2026", "01-11-2026"},
     {"17:00:00", "16:00:00", "17:00:00", "17:00:00"}},
};

const char* const mode_names[] = {"OFF", "ON", "AUTO", "TZ"};

TEST(F3InEachDaylightMode, TheClockShowsWhatWasTypedAndUtcFollowsTheZone) {
    for (const bool site_has_zone : {true, false}) {
        for (const Mode mode : {off, on, automatic, tz}) {
            if (mode == tz && !site_has_zone) continue;  // TZ needs a zone
            for (const Entry& e : entries) {
                SCOPED_TRACE(::testing::Message() << (site_has_zone ? "USNO, " : "typed site, ") << mode_names[mode]
                                                << ": " << e.why);
                ZonedRun run(mode, site_has_zone);
                ASSERT_TRUE(run.started);
                run.f3(e.time, e.date);
                const CurrentInstant& i = run.state.instant;
                EXPECT_EQ(i.local_time_text, e.local[mode]);
                EXPECT_EQ(i.ut_date_text, e.utc_date[mode]);
                EXPECT_EQ(i.ut_time_text, e.utc[mode]);
                EXPECT_EQ(run.state.clock_state, clocks_off);
            }
        }
    }
}

}  // namespace
}  // namespace korvalis
