// F3, F6, SHIFT-F6, ALT-F6 and the day steps of display 8 in the running
// program, on the scripted terminal and the fake clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "support/app_harness.h"
#include "timekeeping/calendar.h"

namespace korvalis {
namespace {

using testing::AppHarness;
namespace fs = std::filesystem;

constexpr double one_second_of_days = 1.0 / 86400;

// What the program showed and held a while after the keys were typed.
struct Snapshot {
    // Set with the rest at the first idle call from 15 s on. It keeps later idle calls from
    // replacing the snapshot, and type_after_f3 fails if it is still false after the run.
    bool taken = false;
    CurrentInstant instant;
    int clock_state = 0;
    Screen frame;
};

// Types answers to F3 into a whole run of the program and keeps what was held and shown at 15 s.
// The tests differ in the typed lines and in the expected Snapshot.
class TypedAtF3 : public ::testing::Test {
protected:
    // F3 at 5 s, each line a second later, the snapshot at 15 s.
    void type_after_f3(std::initializer_list<const char*> lines, bool return_after_snapshot = false) {
        h.scan_at(5.0, scan::f3);
        double at = 6.0;
        // The characters of one line share one time and the time moves on between lines, so two
        // lines arrive at 6 s and 7 s. Each line carries its own \r, and a line of \r alone is an
        // empty answer.
        for (const char* line : lines) {
            for (const char* c = line; *c != '\0'; ++c) h.char_at(at, static_cast<unsigned char>(*c));
            at += 1.0;
        }
        // The hook has to be in place before h.run(), which is where the scripted times are
        // played. The braces fill Snapshot in the order of its fields.
        h.on_idle = [this] {
            if (!snapshot.taken && h.elapsed() >= 15.0) {
                snapshot = {true, h.state.instant, h.state.clock_state, h.terminal.last_frame()};
            }
        };
        // Typed after the snapshot and before the Escape, so a box that waits for RETURN is still
        // on the captured frame and is then answered.
        if (return_after_snapshot) h.char_at(16.0, key_return);
        h.char_at(20.0, key_escape);
        h.run();
        // ASSERT_TRUE returns from the function it stands in, which must be void, so the result is
        // handed over in the member and not as a return value.
        ASSERT_TRUE(snapshot.taken);
    }

    AppHarness h;  // 1991 December 20, 12:00 local, at the Naval Observatory (UTC-5)
    Snapshot snapshot;
};

// 17:00 at UTC-5 is 22:00 UT on the same date, so the Julian date is 2448330.5 + 22/24 =
// 2448331.4167. The date is typed as day,month,year.
TEST_F(TypedAtF3, ALocalTimeAndDateStopTheClocksAtThatInstant) {
    type_after_f3({"17:00\r", "15,3,1991\r"});
    EXPECT_EQ(snapshot.clock_state, clocks_off);
    EXPECT_EQ(snapshot.instant.local_time_text, "17:00:00");
    EXPECT_EQ(snapshot.instant.local_date_text, "15-03-1991");
    EXPECT_EQ(snapshot.instant.ut_time_text, "22:00:00");
    EXPECT_EQ(snapshot.instant.ut_date_text, "15-03-1991");
    // 1991 March 15, 0h is JD 2448330.5 (proleptic day count).
    EXPECT_NEAR(snapshot.instant.jd, 2448330.5 + 22.0 / 24, one_second_of_days);
    // The clock panel shows the frozen instant.
    EXPECT_EQ(snapshot.frame.row_text(10, 71, 8), "17:00:00");
    EXPECT_EQ(snapshot.frame.row_text(5, 70, 10), "15-03-1991");
    EXPECT_EQ(snapshot.frame.row_text(1, 70, 10), "Clocks OFF");
}

// The empty first line passes over the time, and a single number at the date prompt is taken as a
// Julian date that carries the time as well. 2448000.5 is 0h UT on 19 April 1990, and five hours
// less gives 19:00 local on the 18th.
TEST_F(TypedAtF3, AJulianDateAloneSetsTheWholeInstant) {
    type_after_f3({"\r", "2448000.5\r"});
    EXPECT_EQ(snapshot.clock_state, clocks_off);
    EXPECT_NEAR(snapshot.instant.jd, 2448000.5, one_second_of_days);
    EXPECT_EQ(snapshot.instant.ut_date_text, "19-04-1990");
    EXPECT_EQ(snapshot.instant.ut_time_text, "00:00:00");
    EXPECT_EQ(snapshot.instant.local_date_text, "18-04-1990");
    EXPECT_EQ(snapshot.instant.local_time_text, "19:00:00");
}

TEST_F(TypedAtF3, ADateBefore4713BcShowsCaution1) {
    type_after_f3({"\r", "1,1,-4714\r"}, true);
    // The caution box waits for RETURN, and the snapshot is taken while it does.
    EXPECT_EQ(snapshot.frame.row_text(23, 3, 24), "CAUTION: KORVALIS is not");
    EXPECT_EQ(snapshot.frame.row_text(24, 3, 22), "accurate before -4713!");
}

TEST_F(TypedAtF3, NothingTypedLetsTheClocksRunOn) {
    type_after_f3({"\r", "\r"});
    EXPECT_EQ(snapshot.clock_state, clocks_on);
    EXPECT_EQ(snapshot.instant.local_date_text, "20-12-1991");
}

// Keys handed straight to the key table of a program that has started up.
class EntryKeys : public ::testing::Test {
protected:
    // Starts the program without entering its loop, so that press can dispatch one key at a time.
    // The directory holds no city file at first; a test that needs one writes it.
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        directory = fs::temp_directory_path() / ("korvalis-entry-" + std::to_string(::getpid()));
        fs::create_directories(directory);
        // Set after start_up, so that nothing start_up puts in the state can replace it and the
        // test works on its own file.
        h.state.city_file = (directory / "KORVALIS.CTY").string();
    }
    void TearDown() override { fs::remove_all(directory); }
    // The answers are queued before the key is dispatched, because dispatch_key runs the whole
    // dialog before it returns.
    Continuation press(int scan_code, const std::string& keys) {
        h.terminal.push_text(keys);
        h.terminal.end_script();
        return h.app.dispatch_key(Key::extended(scan_code));
    }
    // Binary mode keeps the \r\n line ends as they stand in the file.
    std::string city_file_bytes() const {
        std::ifstream in(h.state.city_file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    AppHarness h;
    fs::path directory;
};

// BERLIN is answered from the city file, which does not exist here. The site, the navigation state
// and the running clocks must come out unchanged, and expected_failure must be back at 0.
TEST_F(EntryKeys, AMissingCityFileShowsCaution13AndLeavesTheSite) {
    h.state.navigation_state = 1;
    h.state.local_site = {" HOME ", 10, 50, 0};
    EXPECT_EQ(press(scan::f6, "BERLIN\r\r"), Continuation::area);
    EXPECT_EQ(h.terminal.last_frame().row_text(23, 3, 20), "City file not found!");
    EXPECT_EQ(h.terminal.last_frame().row_text(24, 3, 20), "(Check with ALT-F10)");
    EXPECT_EQ(h.state.local_site, (Site{" HOME ", 10, 50, 0}));
    EXPECT_EQ(h.state.expected_failure, 0);
    EXPECT_EQ(h.state.navigation_state, 1);
    EXPECT_EQ(h.state.clock_state, clocks_on);
}

// The code is accepted in lower case. The zone correction of 1.5 and the navigation state of 1 are
// set first so that their return to 0 can be seen.
TEST_F(EntryKeys, APresetCodeMovesTheObserverTheZoneAndTheWindow) {
    h.state.zone_correction = 1.5;
    h.state.navigation_state = 1;
    press(scan::f6, "rgo\r");
    EXPECT_EQ(h.state.local_site.name, " Royal Obs., Greenwich ");
    EXPECT_EQ(h.state.zone_correction, 0.0);
    EXPECT_EQ(h.state.zone_offset_seconds, 0);
    EXPECT_EQ(h.state.navigation_state, 0);
    EXPECT_EQ(h.screen.row_text(18, 1, 26), "┌[ Royal Obs., Greenwich ]");
    EXPECT_EQ(h.screen.row_text(20, 2, 25), "  51°28'40.12\" N Latitude");
}

TEST_F(EntryKeys, TheNavalObservatoryAppendedByItsCodeThenTypedEntry) {
    press(scan::f6, "RGO\r");
    // A default terminal takes the place of the one the first press used, so nothing queued or
    // shown there reaches the next two.
    h.terminal = {};
    h.state.local_site = site_from_preset(preset_sites[0]);
    press(scan::f6, "USNO\r");
    press(scan::f6, "\r\r\r\r\ry");
    // One record for the three presses: the name in quotes because it holds commas, then longitude
    // (west negative) and latitude to six decimals, the elevation, and \r\n.
    EXPECT_EQ(city_file_bytes(), "\"USNO, Washington, DC\",-77.066667,38.921667,92\r\n");
    EXPECT_EQ(h.state.local_site, default_local_site());
}

// Three lower-case letters are enough to find Lisbon. The name gains a blank on each side, and the
// 100 in the file is not taken over: the destination's elevation is 0.
TEST_F(EntryKeys, ShiftF6SetsTheDestinationAndNotTheObserver) {
    std::ofstream(h.state.city_file, std::ios::binary) << "\"Lisbon\",-9.133333,38.716667,100\r\n";
    press(scan::shift_f(6), "lis\r\r");
    EXPECT_EQ(h.state.destination, (Site{" Lisbon ", -9.133333, 38.716667, 0}));
    EXPECT_EQ(h.state.local_site, default_local_site());
    EXPECT_EQ(h.state.location_choice, 0);
}

// The F marks feet in the first answer and Fahrenheit in the second: 1000 ft is 304.8 m, and (68 -
// 32) * 5/9 is 20 °C. 29.92 inches of mercury is 1013.2 mb, held as 1013.
TEST_F(EntryKeys, AltF6SetsTheConditionsAndRedrawsTheElevation) {
    press(scan::alt_f(6), "1000F\r68F\r29.92\r\r");
    EXPECT_NEAR(h.state.local_site.elevation_m, 304.8f, 0.001f);
    EXPECT_NEAR(h.state.local_conditions.temperature_c, 20.0f, 0.001f);
    EXPECT_EQ(h.state.local_conditions.pressure_mb, 1013);
    EXPECT_EQ(h.screen.row_text(21, 17, 11), "[ 304.8 m ]");
}

TEST_F(EntryKeys, UpAndDownInDisplay8StepADayWithTheClocksOff) {
    h.app.dispatch_key(Key::character('8'));
    // OFF, ON (the clock is read: 1991 December 20, 12:00), OFF again.
    for (int i = 0; i < 3; ++i) h.app.dispatch_key(Key::extended(scan::f4));
    ASSERT_EQ(h.state.instant.local_date_text, "20-12-1991");
    const CurrentInstant before = h.state.instant;
    EXPECT_EQ(h.app.dispatch_key(Key::extended(scan::up)), Continuation::pass);
    EXPECT_EQ(h.state.clock_state, clocks_off);
    EXPECT_NEAR(h.state.instant.jd, before.jd + 1, one_second_of_days);
    EXPECT_EQ(h.state.instant.local_date_text, "21-12-1991");
    EXPECT_EQ(h.state.instant.local_time_text, before.local_time_text);
    // Two steps down from the 21st pass the starting day and end on the 19th, one day before the
    // saved instant.
    h.app.dispatch_key(Key::extended(scan::down));
    h.app.dispatch_key(Key::extended(scan::down));
    EXPECT_EQ(h.state.instant.local_date_text, "19-12-1991");
    EXPECT_NEAR(h.state.instant.jd, before.jd - 1, one_second_of_days);
}

// Start-up leaves the clocks on. The key then returns poll, not the pass of a step made, and the
// Julian date must be exactly equal, with no tolerance.
TEST_F(EntryKeys, UpInDisplay8DoesNothingWhileTheClocksRun) {
    h.app.dispatch_key(Key::character('8'));
    const double jd = h.state.instant.jd;
    EXPECT_EQ(h.app.dispatch_key(Key::extended(scan::up)), Continuation::poll);
    EXPECT_EQ(h.state.instant.jd, jd);
}

}  // namespace
}  // namespace korvalis
