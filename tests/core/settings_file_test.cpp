// KORVALIS.INI in the running program: read at start-up, written at the end,
// the old-version path with its cautions, the atomic write and the signals.
#include <cerrno>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

#include "core/settings_file.h"
#include "core/settings_record.h"
#include "core/signals.h"
#include "platform/file_storage.h"
#include "support/app_harness.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

using testing::AppHarness;
using testing::ScratchDirectory;
namespace fs = std::filesystem;

using testing::file_text;
using testing::write_text;

// A program on the scripted terminal that answers every caution box with
// RETURN and remembers the first line of each.
class SettingsRun {
public:
    // Runs on its own directory, passed to the program as its DIR argument with the trailing slash
    // added here. The clock starts at noon unless a test gives another reading, which is how a
    // later restart is played.
    explicit SettingsRun(const ScratchDirectory& directory, ClockReading start = {1991, 12, 20, 43200.0})
        : h(start), directory_(directory.str() + "/") {
        // The callback holds a pointer to this object, so a SettingsRun must stay where it was
        // built. It runs whenever the program waits for a key and finds none, which includes the
        // waits inside start_up, before any main loop exists.
        h.terminal.on_idle_read([this] {
            const Screen& frame = h.terminal.last_frame();
            // The longer of the two texts has 26 characters, so 27 columns from column 2 hold
            // either of them even when the text starts one column in.
            for (int row = 22; row <= 25; ++row) {
                const std::string line = frame.row_text(row, 2, 27);
                for (const char* known : {"Old version KORVALIS.INI!", "Can't delete KORVALIS.INI!"}) {
                    // The last caution is compared so that one call does not record the same text
                    // twice from two rows: after the first push answered_ lags behind the size.
                    // Once that box has its RETURN the counts are equal again, and the same text
                    // found in a later call is counted as a new box.
                    if (line.find(known) != std::string::npos && (cautions.empty() || cautions.back() != known ||
                                                                  answered_ == cautions.size())) {
                        cautions.push_back(known);
                    }
                }
            }
            // At most one RETURN is sent per call, and only for a recorded caution. The script
            // therefore adds no stray key that the program could take for a command.
            if (answered_ < cautions.size()) {
                ++answered_;
                h.terminal.push_char(key_return);
            }
        });
    }
    // Goes only through start-up and returns its result; the main loop is not entered. A test can
    // thus look at the state as the settings file left it, or change it, and then call end_program
    // itself. DIR comes first and the options follow it.
    bool start(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments{directory_};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return h.app.start_up(arguments);
    }
    std::string settings_path() const { return directory_ + "KORVALIS.INI"; }

    AppHarness h;
    // In order of appearance. Tests compare the whole vector, so an extra caution fails them as
    // surely as a missing one.
    std::vector<std::string> cautions;

private:
    std::string directory_;
    // Number of RETURN keys sent so far; it never passes cautions.size().
    std::size_t answered_ = 0;
};

// An absent file is a normal first start: start-up succeeds, no old version is reported, and the
// timer state is the -1 that a start without stored settings gives.
TEST(SettingsFile, NoFileLeavesTheDefaultsAndShowsNothing) {
    ScratchDirectory directory;
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    EXPECT_TRUE(run.cautions.empty());
    EXPECT_EQ(run.h.state.local_site, default_local_site());
    EXPECT_EQ(run.h.state.interval_timer.state, -1);
    EXPECT_FALSE(run.h.state.old_settings_deleted);
}

TEST(SettingsFile, TheEndWritesElevenLinesTheAirAndTheTheoryWithTheUtcStampOfTheSave) {
    ScratchDirectory directory;
    AppHarness h;  // local noon of 20 December 1991 at the USNO, zone -5
    h.char_at(6.0, key_escape);
    h.run({directory.str() + "/"});
    const std::string text = file_text(directory.file("KORVALIS.INI"));
    // Thirteen line ends are the eleven numbered lines plus the AIR and THEORY lines after them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13);
    EXPECT_TRUE(text.ends_with("\nTHEORY,PRECISE\n")) << "a new file starts precise: " << text;
    EXPECT_NE(text.find("\n\"AIR\",20,1010\n"), std::string::npos) << text;
    // Noon in zone -5 is 17:00 UTC. The last digit of the seconds is left open because the save
    // comes about six seconds after the start; any second from 0 to 9 matches.
    const auto line3 = text.find("\n9117,20-12-1991 17:00:0");
    ASSERT_NE(line3, std::string::npos) << text;
    EXPECT_EQ(line3, text.find('\n', text.find('\n') + 1));
    EXPECT_EQ(h.app.farewell_lines().back(), "Thanks for using KORVALIS!");
}

// Every field the running program holds, changed, written and read back by
// the next run.
TEST(SettingsFile, EveryFieldSurvivesTheEndAndTheNextStart) {
    ScratchDirectory directory;
    ProgramState written;
    {
        // The first program is destroyed at the closing brace, before the second is built, so the
        // file in the shared directory is what carries the values across.
        SettingsRun run(directory);
        ASSERT_TRUE(run.start());
        ProgramState& s = run.h.state;
        // The comma and the outer blanks in the name check that the quoted field is read as one
        // piece and is not trimmed.
        s.local_site = {" Home, Town ", 13.405, 52.52, 34.5f};
        s.zone_correction = -0.75;
        s.daylight_flag = 1;
        s.second_clock_selector = {0, 2, 1, 10, 7, 5};
        s.solar_page = 4;
        s.format_option = 0;
        s.target_view = -1;
        s.colour_option = 2;
        s.program_path = "/home/Ann/Sky/";
        s.ice_fa_path = "/opt/Usno/";
        s.star_catalog_file = "/home/Ann/Sky/Bright.CC2";
        s.city_file = "/home/Ann/Sky/Cities.CTY";
        s.minor_planet_file = "/home/Ann/Sky/Minor.MPC";
        s.ice_fa_flag = 1;
        s.interval_timer = {-1, 100.0, 8030.0, 3725.0, 0.0};
        // The command itself contains double quotes, the character that also encloses text fields
        // in the file, so it shows that such text comes back unchanged.
        s.preset_command = "date +\"%H:%M\"";
        s.navigation_state = 1;
        s.destination = {" Bermuda, Hamilton ", -64.78, 32.29, 0.0f};
        s.clock_ut_offset_seconds = 3600;
        s.daylight_mode = 1;
        s.navigation.fix_jd = 2448610.25;
        s.navigation.fix_longitude = -30.5;
        s.navigation.fix_latitude = 40.125;
        s.navigation.course = 270.0;
        s.navigation.speed_knots = 7.5f;
        s.navigation.drift_direction = 45.0;
        s.navigation.drift_speed_knots = 1.25f;
        s.local_conditions = {-4.5f, 1022};
        // Copied before the end, so the comparison is with the values set here and not with
        // whatever end_program leaves in the state.
        written = s;
        run.h.app.end_program();
    }
    SettingsRun next(directory);
    ASSERT_TRUE(next.start());
    const ProgramState& r = next.h.state;
    EXPECT_TRUE(next.cautions.empty());
    EXPECT_EQ(r.local_site, written.local_site);
    EXPECT_EQ(r.local_conditions, written.local_conditions);
    EXPECT_EQ(r.zone_correction, written.zone_correction);
    EXPECT_EQ(r.daylight_flag, written.daylight_flag);
    EXPECT_EQ(r.second_clock_selector, written.second_clock_selector);
    EXPECT_EQ(r.solar_page, written.solar_page);
    EXPECT_EQ(r.format_option, written.format_option);
    EXPECT_EQ(r.target_view, written.target_view);
    EXPECT_EQ(r.colour_option, written.colour_option);
    EXPECT_EQ(r.program_path, written.program_path);
    EXPECT_EQ(r.ice_fa_path, written.ice_fa_path);
    EXPECT_EQ(r.star_catalog_file, written.star_catalog_file);
    EXPECT_EQ(r.city_file, written.city_file);
    EXPECT_EQ(r.minor_planet_file, written.minor_planet_file);
    EXPECT_EQ(r.ice_fa_flag, written.ice_fa_flag);
    EXPECT_EQ(r.interval_timer.state, written.interval_timer.state);
    EXPECT_EQ(r.interval_timer.start_seconds, written.interval_timer.start_seconds);
    EXPECT_EQ(r.interval_timer.start_day, written.interval_timer.start_day);
    EXPECT_EQ(r.interval_timer.accumulated_seconds, written.interval_timer.accumulated_seconds);
    EXPECT_EQ(r.preset_command, written.preset_command);
    EXPECT_EQ(r.navigation_state, written.navigation_state);
    EXPECT_EQ(r.destination, written.destination);
    EXPECT_EQ(r.clock_ut_offset_seconds, written.clock_ut_offset_seconds);
    EXPECT_EQ(r.daylight_mode, written.daylight_mode);
    // These are compared with the literals set above. Values such as 40.125, 7.5 and 1.25 are
    // exact in binary, so a trip through decimal text must return them without any tolerance.
    EXPECT_EQ(r.navigation.fix_jd, 2448610.25);
    EXPECT_EQ(r.navigation.fix_longitude, -30.5);
    EXPECT_EQ(r.navigation.fix_latitude, 40.125);
    EXPECT_EQ(r.navigation.course, 270.0);
    EXPECT_EQ(r.navigation.speed_knots, 7.5f);
    EXPECT_EQ(r.navigation.drift_direction, 45.0);
    EXPECT_EQ(r.navigation.drift_speed_knots, 1.25f);
}

// Shows that the file keeps the moment the timer was started and not only a sum of seconds: with a
// sum alone the hours between the two runs would be lost.
TEST(SettingsFile, ARunningTimerKeepsRunningAcrossARestart) {
    ScratchDirectory directory;
    {
        SettingsRun run(directory);
        ASSERT_TRUE(run.start());
        run.h.app.start_interval_timer();
        run.h.app.end_program();
    }
    // Two hours and a day later the elapsed time counts the time the program was not running.
    SettingsRun next(directory, {1991, 12, 21, 43200.0 + 2 * 3600});
    ASSERT_TRUE(next.start());
    ASSERT_TRUE(next.h.state.interval_timer.running());
    // Start-up has already been done by start(), so the loop is entered directly; going through
    // run() would start the program a second time.
    next.h.char_at(6.0, key_escape);
    next.h.arm();
    next.h.app.main_loop();
    constexpr double second = 1.0;
    // From noon to 14:00 of the next day is 86400 + 7200 = 93600 s. Escape comes 6 s into the
    // second run, so the expected value is set 3 s later and the tolerance of 3 s covers the range
    // 93600 to 93606.
    EXPECT_NEAR(next.h.state.interval_timer.running_seconds, 86400.0 + 2 * 3600 + 3, 3 * second);
}

// Each test begins with a file saved by a run started with /G, which stores colour option 3. If
// the start in SetUp fails, the assertion there ends SetUp and the test body is not run.
class StoredColourOption : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsRun run(directory);
        ASSERT_TRUE(run.start({"/G"}));
        run.h.app.end_program();
    }
    ScratchDirectory directory;
};

// /M means option 0 while the file holds 3, so a result of 0 can only come from the command line.
TEST_F(StoredColourOption, ACommandLineOptionWinsOverTheStoredOne) {
    SettingsRun run(directory);
    ASSERT_TRUE(run.start({"/M"}));
    EXPECT_EQ(run.h.state.colour_option, 0);
}

TEST_F(StoredColourOption, WithoutAnOptionTheStoredOneIsTakenAndTheSchemeRebuilt) {
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    EXPECT_EQ(run.h.state.colour_option, 3);
    // The scheme is built from the option, so taking over the stored number alone would leave the
    // screen in the colours chosen before the file was read.
    EXPECT_EQ(run.h.screen.scheme().foreground, build_colour_scheme(3).foreground);
}

TEST_F(StoredColourOption, AnOldVersionFileKeepsTheCommandLinesOption) {
    std::string text = file_text(directory.str() + "/KORVALIS.INI");
    // Cutting in front of the version number leaves two good lines and no version, which is what
    // marks a file as old. The number must be present: find would otherwise return npos and resize
    // would throw.
    text.resize(text.find("9117,"));
    write_text(directory.str() + "/KORVALIS.INI", text);
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    // The start without an option gives 1; the 3 saved by the fixture is not taken from a file of
    // the old version.
    EXPECT_EQ(run.h.state.colour_option, 1);
}

TEST(SettingsFile, AnOldVersionIsReportedKeptAsACopyDeletedAndNotedAtTheEnd) {
    ScratchDirectory directory;
    const std::string old_file = "\" Old Site \",10.5,20.25,0,1\n1,2,3\n";
    write_text(directory.file("KORVALIS.INI"), old_file);
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    // A single caution also means that the deletion worked, since a failed one would add the
    // second text.
    EXPECT_EQ(run.cautions, (std::vector<std::string>{"Old version KORVALIS.INI!"}));
    EXPECT_TRUE(run.h.state.old_settings_deleted);
    EXPECT_FALSE(fs::exists(directory.file("KORVALIS.INI")));
    EXPECT_EQ(file_text(directory.file("KORVALIS.INI.OLD")), old_file);
    // Line 1 and the fields of line 2 before the failure were kept.
    EXPECT_EQ(run.h.state.local_site.name, " Old Site ");
    EXPECT_EQ(run.h.state.daylight_flag, 1);
    EXPECT_EQ(run.h.state.second_clock_selector[3], 3);
    EXPECT_EQ(run.h.state.second_clock_selector[4], 4);

    run.h.app.end_program();
    EXPECT_EQ(run.h.screen.row_text(15, 1, 72),
              "An old version of KORVALIS.INI was deleted and the correct version 9117 ");
    EXPECT_EQ(run.h.screen.row_text(16, 1, 21), "will now be written. ");
    EXPECT_EQ(run.h.app.farewell_lines()[2], "(The old file was kept as KORVALIS.INI.OLD.)");
    // The new file is complete although the old one was not: the fields that could be read, such
    // as the site name, are joined with the defaults for the rest.
    const ParsedSettings rewritten = parse_settings(file_text(directory.file("KORVALIS.INI")), StoredSettings{});
    EXPECT_EQ(rewritten.outcome, SettingsOutcome::complete);
    EXPECT_EQ(rewritten.values.site_name, " Old Site ");
}

TEST(SettingsFile, ASignalWhileCaution40WaitsStillLeavesTheCopy) {
    ScratchDirectory directory;
    const std::string old_file = "\" Old Site \",10.5,20.25,0,1\n1,2,3\n";
    write_text(directory.file("KORVALIS.INI"), old_file);
    // A plain harness is used because SettingsRun would answer the box. Here the caution gets no
    // RETURN, and the signal has to end the wait.
    AppHarness h;
    h.terminal.on_idle_read([&] {
        if (h.terminal.last_frame().row_text(23, 1, 29).find("Old version") != std::string::npos)
            raise_pending_signal_for_test(SIGTERM);
    });
    // The status is 128 plus the signal number, 143 for SIGTERM. Both files must exist by then:
    // the untouched copy of the old text and a complete new file.
    EXPECT_EQ(h.app.run({directory.str() + "/"}), 128 + SIGTERM);
    EXPECT_EQ(file_text(directory.file("KORVALIS.INI.OLD")), old_file);
    EXPECT_EQ(parse_settings(file_text(directory.file("KORVALIS.INI")), StoredSettings{}).outcome,
              SettingsOutcome::complete);
}

TEST(SettingsFile, ALinkedSettingsFileReplacesTheFileItNames) {
    ScratchDirectory directory;
    fs::create_directories(directory.file("real"));
    write_text(directory.file("real/settings"), "old");
    fs::create_symlink(directory.file("real/settings"), directory.file("KORVALIS.INI"));
    // Renaming a new file over the link would turn the link into an ordinary file and leave the
    // real settings stale. The replacement therefore has to happen at the path the link points to.
    write_file_replacing(directory.file("KORVALIS.INI"), "new");
    EXPECT_TRUE(fs::is_symlink(directory.file("KORVALIS.INI")));
    EXPECT_EQ(file_text(directory.file("real/settings")), "new");
}

TEST(SettingsFile, AFileTooLargeToCopyWholeIsNotCopied) {
    ScratchDirectory directory;
    write_text(directory.file("big"), "x");
    // The limit is 64 MiB, 67108864 bytes, and this is one byte more. Resizing sets the length
    // without the test having to write that much data.
    fs::resize_file(directory.file("big"), (std::uintmax_t{64} << 20) + 1);
    // The copy is refused as a whole: a truncated .OLD would look like a full backup. The same
    // file cut to 1000 bytes is copied below, so its size was the reason.
    EXPECT_FALSE(copy_file_replacing(directory.file("big"), directory.file("big.OLD")));
    EXPECT_FALSE(fs::exists(directory.file("big.OLD")));
    fs::resize_file(directory.file("big"), 1000);
    EXPECT_TRUE(copy_file_replacing(directory.file("big"), directory.file("big.OLD")));
    EXPECT_EQ(fs::file_size(directory.file("big.OLD")), 1000u);
}

TEST(SettingsFile, AFileThatCannotBeDeletedGivesCaution41AndNoNotice) {
    ScratchDirectory directory;
    write_text(directory.file("KORVALIS.INI"), "\" Old Site \",10.5,20.25,0,1\n1,2,3\n");
    // The copy cannot be made over a directory, and without a copy the file stays.
    fs::create_directories(directory.file("KORVALIS.INI.OLD/inside"));
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    EXPECT_EQ(run.cautions, (std::vector<std::string>{"Old version KORVALIS.INI!", "Can't delete KORVALIS.INI!"}));
    EXPECT_FALSE(run.h.state.old_settings_deleted);
    EXPECT_TRUE(fs::exists(directory.file("KORVALIS.INI")));
    run.h.app.end_program();
    // The farewell stands on row 15, where the notice of the deleted file would otherwise begin.
    EXPECT_EQ(run.h.screen.row_text(15, 1, 13), "Thanks for us");
}

TEST(SettingsFile, AFileWhoseFirstLineIsUnreadableIsNotReported) {
    ScratchDirectory directory;
    write_text(directory.file("KORVALIS.INI"), "\" Half \",1.5\n");
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    EXPECT_TRUE(run.cautions.empty());
    EXPECT_FALSE(run.h.state.old_settings_deleted);
    EXPECT_TRUE(fs::exists(directory.file("KORVALIS.INI")));
    // Handler A: the fields read keep their new values.
    EXPECT_EQ(run.h.state.local_site.name, " Half ");
    EXPECT_EQ(run.h.state.local_site.longitude, 1.5);
}

TEST(SettingsFile, AHugeFileOfGarbageNeitherCrashesNorIsRead) {
    ScratchDirectory directory;
    std::string garbage(8 << 20, '\0');
    // Each byte depends only on its index, so the garbage is the same on every run and a failure
    // can be repeated.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 2654435761u) >> 13);
    write_text(directory.file("KORVALIS.INI"), garbage);
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    // Whether a caution appears is left open here. What counts is that start-up returns, that no
    // infinity or NaN gets into the coordinates and that the name stays within its bound.
    EXPECT_TRUE(std::isfinite(run.h.state.local_site.longitude));
    EXPECT_LE(run.h.state.local_site.name.size(), site_name_limit + 2);
}

TEST(SettingsFile, AnOverLongLineOfTextKeepsTheDefault) {
    ScratchDirectory directory;
    write_text(directory.file("KORVALIS.INI"), "\"" + std::string(200000, 'N') + "\",1,2,0,0\n");
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    // The whole site is compared, so the coordinates 1 and 2 after the rejected name must not be
    // combined with the default name.
    EXPECT_EQ(run.h.state.local_site, default_local_site());
}

// A write that fails half-way leaves the previous settings whole.
TEST(SettingsFile, AFailureMidWriteLeavesTheOldFileIntact) {
    ScratchDirectory directory;
    StoredSettings kept;
    kept.site_name = " Kept ";
    const std::string previous = format_settings(kept);
    write_text(directory.file("KORVALIS.INI"), previous);
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    // The error text is printed at the cursor, so it is put at a known place for the row check
    // below.
    run.h.screen.move_cursor(15, 1);
    std::size_t written = 0;
    // Stands in for the system's write. The first call really writes half of the data and reports
    // the short count, which makes the caller come back for the rest; the second call then fails
    // as a full disk. The variable written is both the count and the switch between the two.
    write_settings(run.h.app, [&](int descriptor, const char* data, std::size_t size) -> long {
        if (written > 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t half = size / 2;
        written = half;
        return static_cast<long>(::write(descriptor, data, half));
    });
    // Proves that the replacement function was called and had put data on the disk before the
    // failure; without this the unchanged file would prove nothing.
    EXPECT_GT(written, 0u);
    EXPECT_EQ(file_text(directory.file("KORVALIS.INI")), previous);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.str()), fs::directory_iterator{}), 1);
    EXPECT_EQ(run.h.screen.row_text(15, 1, 26), "Error writing KORVALIS.INI");
    EXPECT_EQ(run.h.screen.pending_bells(), 1);
}

TEST(SettingsFile, AFileThatCannotBeWrittenShowsTheErrorBeforeTheFarewell) {
    ScratchDirectory directory;
    SettingsRun run(directory);
    ASSERT_TRUE(run.start());
    // The path is changed after start-up, so only the save meets the missing folder.
    run.h.state.settings_file = directory.file("missing/KORVALIS.INI");
    run.h.app.end_program();
    // The error and the farewell have 26 characters each and follow each other on one row without
    // a space, which gives the 52 columns compared.
    EXPECT_EQ(run.h.screen.row_text(15, 1, 52), "Error writing KORVALIS.INIThanks for using KORVALIS!");
    EXPECT_EQ(run.h.screen.cell(15, 1).foreground, colour::light_red + colour::blink);
    EXPECT_GE(run.h.terminal.bells(), 1);
    // After the screen: where and why.
    const std::string said = run.h.app.farewell_lines().front();
    // A search with rfind limited to position 0 is a test for how the text begins. The name of the
    // file created there is left open; only its folder is fixed.
    EXPECT_EQ(said.rfind("Error writing KORVALIS.INI: cannot create " + directory.file("missing/"), 0), 0u) << said;
    EXPECT_NE(said.find(": No such file or directory; the settings of this run were not saved."), std::string::npos)
        << said;
    EXPECT_TRUE(run.h.state.settings_save_failed);
}

// A failed save ends the run with status 1 and says where and why; the
// previous file stays as it was.
TEST(SettingsFile, AFailedSaveEndsWithStatusOneAndSaysWhereAndWhy) {
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"a file where the folder should be", "Not a directory"},
                          Case{"a folder without write permission", "Permission denied"}}) {
        SCOPED_TRACE(c.name);
        // The superuser is not bound by folder permissions, so the save would succeed and the case
        // would have nothing to show.
        if (std::string(c.reason) == "Permission denied" && ::geteuid() == 0) continue;  // root writes anywhere
        ScratchDirectory directory;
        AppHarness h;
        std::string settings;
        if (std::string(c.reason) == "Not a directory") {
            write_text(directory.file("korvalis"), "a file\n");
            settings = directory.file("korvalis/KORVALIS.INI");
        } else {
            fs::create_directories(directory.file("korvalis"));
            settings = directory.file("korvalis/KORVALIS.INI");
            write_text(settings, format_settings(StoredSettings{}));
            // Read and search permission still let the program find and read its settings at the
            // start. Creating a file in the folder is what fails, and replacing the settings needs
            // that.
            fs::permissions(directory.file("korvalis"), fs::perms::owner_read | fs::perms::owner_exec);
        }
        // With an ordinary file in place of the folder the path counts as not found, so the text
        // stays empty and the later comparison is skipped.
        const std::string before = fs::is_regular_file(settings) ? file_text(settings) : std::string();
        h.app.set_home_folders(directory.str(), directory.str());
        h.char_at(3.0, key_escape);
        EXPECT_EQ(h.run(), 1);
        const std::string said = h.app.farewell_lines().front();
        EXPECT_EQ(said.rfind("Error writing KORVALIS.INI: ", 0), 0u) << said;
        EXPECT_NE(said.find(directory.file("korvalis")), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        if (!before.empty()) {
            EXPECT_EQ(file_text(settings), before);
        }
        // Write permission is given back so that the scratch directory can be removed with its
        // contents.
        fs::permissions(directory.file("korvalis"), fs::perms::owner_all);
    }
}

// No DIR, no XDG_CONFIG_HOME and no home at all: nothing is read from the
// current directory nor written to it, and the save is refused in words.
TEST(SettingsFile, WithoutAnyHomeTheSettingsAreNeitherReadNorWritten) {
    AppHarness h;
    StoredSettings elsewhere;
    elsewhere.site_name = " Current Directory ";
    // A decoy in the current directory. If a missing home were treated as an empty prefix, the
    // path would become the bare file name and this site name would turn up in the state.
    write_text("KORVALIS.INI", format_settings(elsewhere));
    const std::string before = file_text("KORVALIS.INI");
    h.app.set_home_folders("", "");
    h.char_at(3.0, key_escape);
    EXPECT_EQ(h.run(), 1);
    EXPECT_NE(h.state.local_site.name, " Current Directory ");
    EXPECT_EQ(file_text("KORVALIS.INI"), before);
    const std::string said = h.app.farewell_lines().front();
    EXPECT_EQ(said, std::string("Error writing KORVALIS.INI: ") + no_home_folder_reason +
                        "; the settings of this run were not saved.");
}

// The password database's home stands in for an unset or empty HOME.
TEST(HomeFolder, HomeElseThePasswordDatabasesHome) {
    EXPECT_EQ(home_folder("/home/someone"), "/home/someone");
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // A null pointer is what getenv gives for an unset variable; the empty string below is a
    // variable that is set to nothing. Both have to lead to the same folder.
    EXPECT_EQ(home_folder(nullptr), entry->pw_dir);
    EXPECT_EQ(home_folder(""), entry->pw_dir);
}

// A name typed at F6 beyond ASCII is kept in cp437, the code page the
// previous version reads, and comes back the same at the next start.
TEST(SettingsFile, ANameBeyondAsciiIsKeptInCp437AndComesBack) {
    ScratchDirectory directory;
    // The literal is split after the second \x81 because a hex escape takes in every hex digit
    // that follows, and d is one. The r after the first is not, so no split is needed there.
    const std::string name = " Z\x81rich S\x81" "d ";  // "Zürich Süd"
    {
        SettingsRun run(directory);
        ASSERT_TRUE(run.start());
        run.h.state.local_site.name = name;
        run.h.app.end_program();
    }
    const std::string text = file_text(directory.file("KORVALIS.INI"));
    // The bytes stand in the file as they are in memory; a conversion to UTF-8 would make two
    // bytes of each 0x81.
    EXPECT_EQ(text.rfind("\"" + name + "\",", 0), 0u) << text;
    SettingsRun again(directory);
    ASSERT_TRUE(again.start());
    EXPECT_TRUE(again.cautions.empty());
    EXPECT_EQ(again.h.state.local_site.name, name);
}

// A first line damaged so that its coordinates may not be its name's (a
// control byte or a NUL in the name) or that runs past what is read: the
// file is old or damaged, caution 40, kept as .OLD, and nothing of it used.
TEST(SettingsFile, ADamagedFirstLineIsKeptAsideWithCaution40) {
    // Everything from the first line end of a valid file, so the damaged first line is the only
    // thing wrong with each case.
    const std::string rest = format_settings(StoredSettings{}).substr(format_settings(StoredSettings{}).find('\n'));
    // The second string is given its length, 26, because the constructor would otherwise stop at
    // the NUL. The third has a name longer than the read limit, so its closing quote and
    // coordinates lie beyond what is read.
    for (const std::string& first : {std::string("\" Lon\x01don \",10.5,20.25,0,1"),
                                     std::string("\" Lon\0don \",10.5,20.25,0,1", 26),
                                     std::string("\" Long ") + std::string(settings_read_limit, 'x') +
                                         "\",10.5,20.25,0,1"}) {
        SCOPED_TRACE(first.substr(0, 20));
        ScratchDirectory directory;
        const std::string damaged = first + rest;
        write_text(directory.file("KORVALIS.INI"), damaged);
        SettingsRun run(directory);
        ASSERT_TRUE(run.start());
        EXPECT_EQ(run.cautions, (std::vector<std::string>{"Old version KORVALIS.INI!"}));
        EXPECT_EQ(file_text(directory.file("KORVALIS.INI.OLD")), damaged);
        EXPECT_FALSE(fs::exists(directory.file("KORVALIS.INI")));
        // Unlike an old file with a good first line, whose site is kept, a damaged one gives up
        // its name and coordinates together.
        EXPECT_EQ(run.h.state.local_site, default_local_site());
        run.h.app.end_program();
        EXPECT_EQ(parse_settings(file_text(directory.file("KORVALIS.INI")), StoredSettings{}).outcome,
                  SettingsOutcome::complete);
        // Compared again after the end: writing the new settings must not replace the copy made at
        // the start.
        EXPECT_EQ(file_text(directory.file("KORVALIS.INI.OLD")), damaged);
    }
}

// A settings file that is there but cannot be read (a FIFO, which would
// also hang the read; a file without read permission) is never replaced by
// the defaults: the run says why and leaves it as it is.
TEST(SettingsFile, AFileThatIsThereButUnreadableIsLeftAloneAndTheReasonShown) {
    struct UnreadableCase {
        const char* name;
        const char* reason;
    };
    std::vector<UnreadableCase> cases{{"FIFO", "not a regular file"}};
    if (::geteuid() != 0) cases.push_back({"no read permission", "Permission denied"});  // root reads any file
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory directory;
        const std::string settings = directory.file("KORVALIS.INI");
        if (std::string(c.name) == "FIFO") {
            // Opening a FIFO for reading blocks until a writer appears, and none does here, so the
            // kind of file has to be found out before it is read.
            ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0);
        } else {
            write_text(settings, "\" Kept Site \",10.5,20.25,0,1\n");
            fs::permissions(settings, fs::perms::none);
        }
        AppHarness h;
        bool notice_seen = false;
        // The frames are watched during the run because row 25 may show something else by the time
        // it ends.
        h.on_idle = [&] {
            if (h.terminal.last_frame().row_text(25, 1, 79).find(std::string("KORVALIS.INI: ") + c.reason) == 0)
                notice_seen = true;
        };
        h.char_at(6.0, key_escape);
        // The status is 0, not the 1 of a failed save: here nothing was attempted, and the
        // farewell tells the user so.
        EXPECT_EQ(h.run({directory.str() + "/"}), 0);
        EXPECT_TRUE(notice_seen) << h.terminal.last_frame().dump();
        EXPECT_EQ(h.state.local_site, default_local_site());
        // The text cannot be read back without permission, but the size can still be asked for,
        // and a file replaced by an empty one would show. The FIFO is checked by its kind, having
        // no useful size.
        EXPECT_TRUE(std::string(c.name) == "FIFO" ? fs::is_fifo(settings) : fs::file_size(settings) > 0);
        // Neither an .OLD copy nor a temporary file may have been put beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(directory.str()), fs::directory_iterator{}), 1);
        EXPECT_EQ(h.app.farewell_lines().front(),
                  settings + ": " + c.reason + "; the settings of this run were not saved.");
    }
}

TEST(SettingsFile, AFatalFailureEndsWithoutWritingTheSettings) {
    ScratchDirectory directory;
    AppHarness h;
    h.fake.runner.fail_with = 53;  // KORVAFON's start fails as a missing file
    h.char_at(4.0, 'E');
    h.char_at(5.0, key_return);
    // A failed save also gives status 1; the missing file below shows that in this case no save
    // took place.
    EXPECT_EQ(h.run({directory.str() + "/"}), 1);
    EXPECT_FALSE(fs::exists(directory.file("KORVALIS.INI")));
}

TEST(SettingsFile, SigtermAndSighupEndTheRunWithTheSettingsWritten) {
    for (int signal_number : {SIGTERM, SIGHUP}) {
        ScratchDirectory directory;
        AppHarness h;
        h.on_idle = [&] {
            // Waiting for 5 s puts the signal in the main loop rather than in start-up. The
            // changed name serves twice: it keeps the signal from being raised again, and it
            // proves that the file holds the state of this run.
            if (h.elapsed() > 5.0 && pending_signal() == 0 && h.state.local_site.name != " Signalled ") {
                h.state.local_site.name = " Signalled ";
                raise_pending_signal_for_test(signal_number);
            }
        };
        EXPECT_EQ(h.run({directory.str() + "/"}), 128 + signal_number);
        // The pending signal is kept outside the harness, so one left over would end the next pass
        // of this loop, or the next test, at once.
        EXPECT_EQ(pending_signal(), 0);
        const ParsedSettings read = parse_settings(file_text(directory.file("KORVALIS.INI")), StoredSettings{});
        EXPECT_EQ(read.outcome, SettingsOutcome::complete) << signal_number;
        EXPECT_EQ(read.values.site_name, " Signalled ") << signal_number;
    }
}

}  // namespace
}  // namespace korvalis
