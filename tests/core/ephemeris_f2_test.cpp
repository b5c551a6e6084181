// F2 on the running program: the dialog's answers, the table on the screen,
// the printer and a file, the failures that let the program go on, and the
// time context put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "console/cp437.h"
#include "console/colours.h"
#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "stars/ephemeris_place.h"
#include "stars/ephemeris_settings.h"
#include "stars/star_table.h"
#include "support/app_harness.h"
#include "timekeeping/delta_t.h"
#include "platform/failure.h"
#include "astro/solar_data.h"

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using testing::AppHarness;

// A Julian day begins at noon, so midnight falls on .5. Several tests compare the state's utc_jd
// with this value for exact equality after F2.
constexpr double december_20_1991 = 2448610.5;  // 0h UTC
constexpr int sirius = 18;
constexpr int jupiter_target = 105;
constexpr const char* press_any_key = "Press any key to continue ...";

// Splits at CR LF, so a lone LF would stay inside a line. The rest after the last CR LF is added
// even when empty: a text table of three steps gives four heading lines, three rows and the
// closing form feed, 8 entries, and an empty text gives one empty entry.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));  // what follows the last line end
    return lines;
}

// Starts the program with the clocks off and fixes the instant, display, angle form and target
// that the expected tables rest on. The test writes into a directory of its own, which is removed
// before and after it.
class EphemerisF2 : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        h.state.clock_state = clocks_off;
        h.state.instant.utc_jd = december_20_1991;
        h.state.display_mode = date_info;
        h.state.format_option = format_sexagesimal;
        make_table_star_target(h.app, sirius);
        // The process number and the test name keep tests that run side by side from sharing a
        // file, which matters because a text ephemeris is appended to what is already there.
        dir = fs::temp_directory_path() / ("korvalis-f2-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Types the dialog's answers (one character key per byte), then F2.
    void f2(const std::string& answers) {
        // The answers are queued before the key is sent, because dispatch_key runs the dialog and
        // the output to their end before it returns. A bare CR takes the prompt's default.
        h.terminal.push_text(answers);
        h.app.dispatch_key(Key::extended(scan::f2));
    }
    // The answers passed in must cover the epoch, the interval and the count, each closed by CR.
    // The device is a single key without CR, so the file name follows the F at once.
    std::string to_file(const std::string& answers_before_device, const fs::path& path) {
        f2(answers_before_device + "F" + path.string() + "\r");
        return contents(path);
    }
    // Binary mode keeps the CR LF pairs and form feeds as they were written. A file that cannot be
    // opened reads as an empty string, so the caller's line count fails and nothing is thrown.
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void make_jupiter_the_target() {
        h.state.targets.target = Target{jupiter_target, "Jupiter", 0.0, 0.0, 0.0f, 0.0f, 0.0f};
    }
    // The Sirius the tracking display shows at an instant.
    EquatorialPlace sirius_shown_at(double jd) {
        PrecessionAngles angles;
        // The expected place comes from the program's own function, with Delta T taken at the same
        // instant. A comparison with it checks that the table and the display agree, not the
        // astronomy itself.
        const SolarInstant now{jd, 0, delta_t_seconds(jd), 0};
        return apparent_place_of_star(angles, h.state.targets.target, h.state.targets.epoch_jd,
                                      {jd, now.delta_t, 0, 0});
    }

    AppHarness h;
    fs::path dir;
};

TEST_F(EphemerisF2, TwoHourStepsToAFile) {
    const std::vector<std::string> lines = lines_of(to_file("\r2H\r3\r", dir / "sirius.eph"));
    ASSERT_EQ(lines.size(), 8u);
    // The file is UTF-8 text, the star's name with its Greek letter and diamonds.
    EXPECT_EQ(lines[0], "            KORVALIS EPHEMERIS FOR: 18 ♦ α Canis Majoris ♦ Sirius");
    EXPECT_EQ(lines[1], " ");
    // December 20 lies about 0.97 of the way through the year, so the expected 1991.9 has its
    // tenth cut off; rounding would give 1992.0.
    EXPECT_EQ(lines[2], std::string(41, ' ') + "Equinox of Date [J1991.9]");
    EXPECT_EQ(lines[3], "   UTC Date  UTC Time      Julian Date   Rt. Ascen.    Declination   Mag");
    // The Julian Date is UT1's, 0.30 s ahead of UTC then (TAI - UTC 26 s, TT -
    // TAI 32.184 s, Delta T 57.88 s of the program's table): 3.5e-6 days.
    const char* starts[] = {"20 DEC 1991  00:00:00   2448610.500003  ", "20 DEC 1991  02:00:00   2448610.583337  ",
                            "20 DEC 1991  04:00:00   2448610.666670  "};
    for (int k = 0; k < 3; ++k) {
        const std::string& line = lines[4 + k];
        // The date, time and Julian Date fill bytes 0 to 39 and the place starts at byte 40. Up to
        // there the text is ASCII, so bytes equal columns; the degree sign further on takes two
        // bytes in UTF-8.
        EXPECT_EQ(line.substr(0, 40), starts[k]);
        // The place the tracking display computes at the step's instant.
        const EquatorialPlace shown = sirius_shown_at(december_20_1991 + k / 12.0);
        // The text forms are in code page 437 while the file is UTF-8, so the expected place is
        // converted before the two are compared.
        EXPECT_EQ(line.substr(40), utf8_from_cp437(hours_text(shown.right_ascension, format_sexagesimal) + " " +
                                                   angle_text(shown.declination, format_sexagesimal)) +
                                       " -1.46");
    }
    EXPECT_EQ(lines[7], "\f");
}

TEST_F(EphemerisF2, IntervalsOfMinutesYearsAndNothing) {
    // A step of 1Y is 365 days: 2448610.5 + 365 = 2448975.5, which is 19 December because 1992 has
    // a February 29. Thirty minutes add 0.020833 to the Julian Date, and an interval of 0 repeats
    // the first instant.
    const struct { const char* interval; const char* second_line_start; } cases[] = {
        {"30M", "20 DEC 1991  00:30:00   2448610.520837"},
        // UT1 runs 0.11 s ahead of UTC then (Delta T 59.08 s, TAI - UTC 27 s
        // since the leap second of 1992 June 30).
        {"1Y", "19 DEC 1992  00:00:00   2448975.500001"},
        {"0", "20 DEC 1991  00:00:00   2448610.500003"},
    };
    for (const auto& c : cases) {
        // A file for each interval keeps the tables apart; in a shared one the second table would
        // be appended and the count of 7 (four headings, two rows, the form feed) would fail.
        const fs::path path = dir / (std::string(c.interval) + ".eph");
        const std::vector<std::string> lines = lines_of(to_file(std::string("\r") + c.interval + "\r2\r", path));
        ASSERT_EQ(lines.size(), 7u) << c.interval;
        EXPECT_EQ(lines[5].substr(0, 38), c.second_line_start) << c.interval;
    }
}

TEST_F(EphemerisF2, StandardEpochRepeatsAStarAndMovesAPlanet) {
    std::vector<std::string> lines = lines_of(to_file("3\r\r3\r", dir / "star.eph"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], std::string(41, ' ') + "Standard Epoch  [J2000.0]");
    // A star's place for a fixed epoch does not depend on the step, so the three rows must repeat
    // the right ascension stored in the target.
    const std::string mean = hours_text(h.state.targets.target.ra_hours, format_sexagesimal);
    for (int k = 4; k < 7; ++k) EXPECT_EQ(lines[k].substr(40, mean.size()), mean);

    make_jupiter_the_target();
    // The answer -1 leads to the same J2000.0 heading as 3 does above, while 0 gives the equinox
    // of date.
    lines = lines_of(to_file("-1\r\r3\r", dir / "jupiter.eph"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], std::string(41, ' ') + "Standard Epoch  [J2000.0]");
    // With the default interval of one day the planet has moved between neighbouring rows, even
    // though the equinox is held fixed.
    EXPECT_NE(lines[4].substr(40), lines[5].substr(40));
    EXPECT_NE(lines[5].substr(40), lines[6].substr(40));
}

TEST_F(EphemerisF2, TheMoonMovesAlongItsOwnPlaceOfDate) {
    h.state.targets.target = Target{111, "The Moon (Automatic)", 0.0, 0.0, 0.0f, 0.0f, 0.0f};
    const std::vector<std::string> lines = lines_of(to_file("\r1H\r3\r", dir / "moon.eph"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "            KORVALIS EPHEMERIS FOR: The Moon (Automatic)");
    // PyEphem 4.1.4, apparent geocentric right ascension at 0h, 1h and 2h UT.
    const double reference_hours[] = {4.360714, 4.405506, 4.450380};
    for (int k = 0; k < 3; ++k) {
        // The right ascension is 11 characters wide, hh:mm:ss.ss, with a space in front of a
        // one-digit hour that stod skips. For the first row about 4:21:38.57 gives 4 + 21/60 +
        // 38.57/3600 = 4.360714.
        const std::string ra = lines[4 + k].substr(40, 11);
        const double hours = std::stod(ra.substr(0, 2)) + std::stod(ra.substr(3, 2)) / 60 + std::stod(ra.substr(6)) / 3600;
        // Half a second of right ascension is a tight bound here: the Moon moves about 161 s in an
        // hour, so leaving out a Delta T of 58 s would shift it by some 2.6 s and fail.
        EXPECT_NEAR(hours, reference_hours[k], 0.5 / 3600) << lines[4 + k];
    }
}

TEST_F(EphemerisF2, EpochZeroIsTheEquinoxOfDate) {
    const std::vector<std::string> lines = lines_of(to_file("0\r\r1\r", dir / "zero.eph"));
    EXPECT_EQ(lines[2], std::string(41, ' ') + "Equinox of Date [J1991.9]");
}

TEST_F(EphemerisF2, DefaultFileIsInTheProgramPathAndIsAppendedTo) {
    // The default name is resolved against the program path, so it is pointed at the test's
    // directory before the empty file name is entered.
    h.state.program_path = dir.string();
    f2("\r\r2\rF\r");
    f2("\r\r2\rF\r");
    const std::vector<std::string> lines = lines_of(contents(dir / "KORVALIS.EPH"));
    // Two tables of six lines, each followed by a form feed.
    ASSERT_EQ(lines.size(), 13u);
    // No line end follows the form feed, so the first table's form feed is joined to the second
    // table's title. That makes 6 + 6 + 1 = 13 entries.
    EXPECT_EQ(lines[6], "\f" + lines[0]);
    EXPECT_EQ(lines[12], "\f");
}

TEST_F(EphemerisF2, AFileThatCannotBeOpenedIsReportedAndTheProgramGoesOn) {
    const fs::path path = dir / "missing" / "KORVALIS.EPH";
    // The callback must be in place before F2 is sent, because the whole run, with the wait at the
    // failure box, happens inside f2().
    h.terminal.on_idle_read([&] {
        // The failure box waits for RETURN.
        if (h.terminal.last_frame().row_text(24, 3, 14) == "Path not found") h.terminal.push_char(key_return);
    });
    f2("\r\r3\rF" + path.string() + "\r");
    EXPECT_EQ(h.state.ephemeris_failure, failure::path_not_found);
    // The expected failure has to be cleared again after the open was refused, while
    // ephemeris_failure keeps the reason.
    EXPECT_EQ(h.state.expected_failure, 0);
    // The program must not create the missing folder on the way to opening the file.
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(h.state.display_mode, date_info);
    EXPECT_EQ(h.state.instant.utc_jd, december_20_1991);
}

TEST_F(EphemerisF2, ThePrinterGetsOneJobEndingInAFormFeed) {
    // The printer needs no file name, so P is the last key. The empty interval is one day, which
    // puts the third row on 22 December.
    f2("\r\r3\rP");
    ASSERT_EQ(h.fake.printer.jobs.size(), 1u);
    const std::vector<std::string> lines = lines_of(h.fake.printer.jobs[0]);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "   UTC Date  UTC Time      Julian Date   Rt. Ascen.    Declination   Mag");
    EXPECT_EQ(lines[6].substr(0, 21), "22 DEC 1991  00:00:00");
    EXPECT_EQ(lines[7], "\f");
}

// The dialog as it stands before each key of its answers.
TEST_F(EphemerisF2, TheDialogShowsEveryPromptWithItsHelp) {
    const std::string answers = "2\r1\r1\rF\r";  // the file name: the default
    std::size_t next = 0;
    std::vector<Screen> before;
    // The frame is saved before the next key is pushed, so before[i] is the screen that waits for
    // answers[i]: 0 the epoch, 2 the interval, 4 the count, 6 the device and 7 the file name. The
    // odd places up to 5 are the CRs that close an entry.
    h.terminal.on_idle_read([&] {
        // Once the answers are used up the callback does nothing, which keeps next inside the
        // string.
        if (next == answers.size()) return;
        before.push_back(h.terminal.last_frame());
        h.terminal.push_char(answers[next++]);
    });
    h.state.program_path = dir.string();
    h.app.dispatch_key(Key::extended(scan::f2));
    ASSERT_EQ(before.size(), answers.size());

    const Screen& epoch = before[0];
    EXPECT_NE(epoch.row_text(3, 1, 50).find("[ SET TARGET EPHEMERIS PARAMETERS ]"), std::string::npos);
    EXPECT_EQ(epoch.row_text(4, 3, 43), "The ephemeris will begin at the current UTC");
    EXPECT_EQ(epoch.row_text(6, 3, 19), "values shown [...].");
    EXPECT_EQ(epoch.cell(4, 3).foreground, colour::bright_white);
    EXPECT_EQ(epoch.cell(4, 3).background, colour::magenta);
    EXPECT_EQ(epoch.row_text(7, 3, 26), "Enter ephemeris EPOCH [1]:");
    EXPECT_EQ(epoch.cell(7, 3).foreground, colour::yellow);
    EXPECT_EQ(epoch.row_text(10, 3, 39), "Enter the desired equinox by selecting:");
    EXPECT_EQ(epoch.row_text(12, 5, 25), "2  Current Standard Epoch");
    EXPECT_TRUE(epoch.cursor_visible());

    const Screen& interval = before[2];
    EXPECT_EQ(interval.row_text(7, 35, 1), "2");  // the epoch entry stays in view
    EXPECT_EQ(interval.cell(7, 35).foreground, colour::bright_white);
    EXPECT_EQ(interval.row_text(8, 3, 23), "Enter INTERVAL [1 day]:");
    EXPECT_EQ(interval.row_text(10, 3, 46), "Enter the ephemeris step interval in DAYS, or:");
    EXPECT_EQ(interval.row_text(13, 5, 19), "Add 'M' for MINUTES");
    EXPECT_EQ(interval.row_text(12, 30, 19), std::string(19, ' '));  // the epoch help is gone

    const Screen& count = before[4];
    EXPECT_EQ(count.row_text(9, 3, 32), "Enter NUMBER of intervals [10]: ");
    // The interval's help began on this row with 46 characters, and the whole width must be blank
    // again before the device prompt takes the row over.
    EXPECT_EQ(count.row_text(10, 3, 46), std::string(46, ' '));

    const Screen& device = before[6];
    EXPECT_EQ(device.row_text(10, 3, 24), "Enter OUTPUT device [S]:");
    EXPECT_EQ(device.row_text(12, 5, 30), "Press 'S' or RETURN for SCREEN");
    EXPECT_EQ(device.row_text(14, 5, 23), "Press 'F' for disk FILE");

    const Screen& file = before[7];
    EXPECT_EQ(file.row_text(10, 3, 30), "Enter FILENAME [KORVALIS.EPH]:");
    EXPECT_EQ(file.row_text(12, 5, 30), std::string(30, ' '));

    EXPECT_EQ(file.row_text(13, 5, 38), "A name ending in .csv gives a CSV file");
    EXPECT_EQ(file.cursor_row(), 10);
    // The entry starts at column 35, as the epoch's entry does above, although the prompt itself
    // ends at column 32.
    EXPECT_EQ(file.cursor_column(), 35);

    EXPECT_TRUE(fs::exists(dir / "KORVALIS.EPH"));
    EXPECT_FALSE(h.screen.cursor_visible());
}

// The table on the screen: what each wait showed.
class ScreenEphemeris : public EphemerisF2 {
protected:
    // The base SetUp goes first because it starts the program; the callback then answers the waits
    // of the table. Frames without the waiting text in row 25 are passed over, so the dialog adds
    // nothing to the list.
    void SetUp() override {
        EphemerisF2::SetUp();
        h.terminal.on_idle_read([this] {
            const Screen& frame = h.terminal.last_frame();
            if (frame.row_text(25, 1, 29) != press_any_key) return;
            // The frame is kept before the key that releases the wait, since the next page
            // overwrites it.
            waits.push_back(frame);
            h.terminal.push_char(' ');
        });
    }
    std::vector<Screen> waits;
};

TEST_F(ScreenEphemeris, TwentyFiveLinesPauseAfterTwenty) {
    // The last CR answers the device prompt with its default, the screen. Rows 4 to 23 hold 20
    // steps, so 25 steps need two pages, the second with 5.
    f2("\r\r25\r\r");
    ASSERT_EQ(waits.size(), 2u);
    const Screen& first = waits[0];
    EXPECT_EQ(first.row_text(1, 13, 23), "KORVALIS EPHEMERIS FOR:");
    EXPECT_EQ(first.cell(1, 13).foreground, colour::light_green);
    EXPECT_EQ(first.cell(2, 42).foreground, colour::yellow);
    EXPECT_EQ(first.row_text(3, 4, 8), "UTC Date");
    EXPECT_EQ(first.row_text(4, 1, 11), "20 DEC 1991");
    EXPECT_EQ(first.cell(4, 1).foreground, colour::bright_white);
    EXPECT_EQ(first.cell(4, 1).background, colour::blue);
    EXPECT_EQ(first.row_text(23, 1, 11), "08 JAN 1992");  // the twentieth day
    EXPECT_EQ(first.cell(25, 1).foreground, colour::yellow + colour::blink);

    const Screen& second = waits[1];
    EXPECT_EQ(second.row_text(1, 13, 23), "KORVALIS EPHEMERIS FOR:");
    EXPECT_EQ(second.row_text(4, 1, 11), "09 JAN 1992");
    EXPECT_EQ(second.row_text(8, 1, 11), "13 JAN 1992");
    // The second page ends at row 8; a date in row 9 would be left over from the first page.
    EXPECT_EQ(second.row_text(9, 1, 11), "           ");
}

TEST_F(ScreenEphemeris, AnyOtherDeviceKeyIsTheScreen) {
    f2("\r\r2\rX");
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].row_text(5, 1, 11), "21 DEC 1991");
    EXPECT_TRUE(h.fake.printer.jobs.empty());
}

TEST_F(ScreenEphemeris, ARefusedCountIsAskedForAgain) {
    // MANY is not a number, so the count prompt must come back and take the 2. The two CRs after
    // it close the count and choose the screen.
    f2("\r\rMANY\r2\r\r");
    EXPECT_EQ(h.state.ephemeris_count, 2);
    ASSERT_EQ(waits.size(), 1u);
}

// The text is 55 characters long, the width PrinterRun reads from row 23, so a change of its
// length needs that width changed too.
constexpr const char* no_lp_line = "no lp command: install CUPS's client or print to a file";

// F2 to the printer through a real printer command: the notice it showed,
// and what the program's state was left as.
struct PrinterRun {
    // The constructor does the whole run, so a test has only to look at the members afterwards.
    // The program is built by hand here so that a real LpPrinter takes the place of the fake
    // printer.
    explicit PrinterRun(const std::string& printer_command) : printer(printer_command) {
        state.clock_state = clocks_off;
        state.instant.utc_jd = december_20_1991;
        state.display_mode = date_info;
        terminal.push_text("\r\r3\rP");
        terminal.on_idle_read([this] {
            const std::string line = terminal.last_frame().row_text(23, 3, 55);
            // Frames without the notice get no key. When it appears it is stored first and then
            // dismissed with RETURN, or F2 would go on waiting.
            if (line.find("lp") == std::string::npos) return;
            notice = line;
            terminal.push_char(key_return);
        });
        continuation = app.dispatch_key(Key::extended(scan::f2));
    }
    // Members are built in the order they are declared, so the fakes and the printer must stand
    // before platform, and screen, terminal, platform and state before the console and app that
    // are made from them.
    FakePlatform fake;
    LpPrinter printer;
    Platform platform{fake.clock, fake.sleeper, fake.runner, fake.sound, printer, fake.zones};
    Screen screen;
    ScriptedTerminal terminal;
    ProgramState state;
    Console console{screen, terminal, [] {}};
    App app{console, platform, state};
    std::string notice;
    // It starts at a value other than the full that the test expects, so the check holds only if
    // dispatch_key returned it.
    Continuation continuation = Continuation::poll;
};

TEST(EphemerisPrinter, AMissingPrinterCommandIsNamedBeforeTheTableAndTheProgramGoesOn) {
    const PrinterRun run("korvalis-no-such-printer-command");
    EXPECT_EQ(run.continuation, Continuation::full);
    EXPECT_EQ(run.notice, no_lp_line);
    EXPECT_EQ(run.state.ephemeris_failure, 0);  // no job was made
    EXPECT_EQ(run.state.expected_failure, 0);
    EXPECT_EQ(run.state.display_mode, date_info);
    EXPECT_EQ(run.state.instant.utc_jd, december_20_1991);
}

TEST(EphemerisPrinter, APrinterCommandTheShellCannotStartIsNamedAfterTheJob) {
    // Installed, but exits as a program that is not found does.
    const fs::path script = fs::temp_directory_path() / ("korvalis-lp-" + std::to_string(getpid()));
    // The script reads its whole input first, so the job can be delivered before the exit. 127 is
    // the status a shell gives for a command it cannot find. The temporary stream closes at the
    // end of this statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\ncat >/dev/null\nexit 127\n";
    fs::permissions(script, fs::perms::owner_all);
    const PrinterRun run(script.string());
    // The script is removed before the checks, so it goes away whether or not they pass.
    fs::remove(script);
    EXPECT_EQ(run.notice, no_lp_line);
    // Here the failure is recorded because a job was sent, unlike the missing command above, which
    // leaves 0.
    EXPECT_EQ(run.state.ephemeris_failure, failure::device_unavailable);
    EXPECT_EQ(run.state.expected_failure, 0);
    EXPECT_EQ(run.state.instant.utc_jd, december_20_1991);
}

TEST_F(EphemerisF2, TheDeviceQuestionNamesTheLpCommand) {
    const std::string answers = "\r\r3\rF" + (dir / "lines.eph").string() + "\r";
    std::vector<Screen> before;
    h.terminal.on_idle_read([&] {
        if (before.size() == answers.size()) return;
        before.push_back(h.terminal.last_frame());
        // The frame has just been added, so the key that belongs to it has the index size - 1.
        // Index 4 is the F, typed at the device prompt.
        h.terminal.push_char(answers[before.size() - 1]);
    });
    h.app.dispatch_key(Key::extended(scan::f2));
    ASSERT_EQ(before.size(), answers.size());
    EXPECT_EQ(before[4].row_text(10, 3, 24), "Enter OUTPUT device [S]:");
    EXPECT_EQ(before[4].row_text(13, 5, 26), "Press 'P' for PRINTER (lp)");
}

TEST(EphemerisF2Loop, TheTimeContextIsPutBack) {
    AppHarness h;
    // After the title: display 8, then an ephemeris to the printer.
    h.char_at(4.0, '8');
    h.scan_at(5.0, scan::f2);
    const char* answers = "1\r1Y\r3\rP";
    // The eight answers go in 0.2 s apart from 5.2 s to 6.6 s, well before the state is looked at
    // after 9 s.
    for (int i = 0; answers[i] != '\0'; ++i) h.char_at(5.2 + 0.2 * i, answers[i]);
    // These starting values cannot pass the checks below, so the test fails if the idle callback
    // never reaches its window. The -1 also makes the second block run once.
    int mode_after = -1, clocks_after = -99;
    double jd_before = 0, seconds_before = 0, jd_gap_after = 1e9;
    h.on_idle = [&] {
        // This window lies between the 8 at 4.0 s and F2 at 5.0 s, so the last idle call in it
        // leaves the Julian Date just before the ephemeris.
        if (h.elapsed() > 4.5 && h.elapsed() < 4.9) {
            jd_before = h.state.instant.jd;
            seconds_before = h.elapsed();
        }
        if (h.elapsed() > 9.0 && mode_after < 0) {
            mode_after = h.state.display_mode;
            clocks_after = h.state.clock_state;
            // The Julian Date should have grown by the elapsed seconds / 86400. If the last step's
            // instant had stayed, the gap would be hundreds of days.
            jd_gap_after = std::abs(h.state.instant.jd - jd_before - (h.elapsed() - seconds_before) / 86400);
        }
    };
    h.arm(10.0);
    EXPECT_EQ(h.app.run({}), 0);
    ASSERT_EQ(h.fake.printer.jobs.size(), 1u);
    EXPECT_EQ(mode_after, solar_data);
    EXPECT_EQ(clocks_after, clocks_on);
    EXPECT_LT(jd_gap_after, 2.0 / 86400);  // the clocks run on from now, not from a year ahead
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// F2's CSV file, chosen by a file name ending in .csv.
class EphemerisCsvFile : public EphemerisF2 {
protected:
    // Unlike lines_of, this gives no extra entry after a final LF, so a header and three rows
    // count as 4.
    static std::vector<std::string> lf_lines_of(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::vector<std::string> fields_of(const std::string& line) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
        // getline yields no field after a closing comma. A star's row ends in one because its
        // distance is empty, and without this line it would count 9 fields, not 10.
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        return fields;
    }
};

TEST_F(EphemerisCsvFile, ANameEndingInCsvGivesOneHeaderRowAndARowAStep) {
    // In decimal form the right ascension and declination are one number each, so the text row can
    // be read by blanks and compared with the CSV fields.
    h.state.format_option = format_decimal_units;
    const std::string csv = to_file("1\r2H\r3\r", dir / "sirius.csv");
    EXPECT_EQ(csv.find('\r'), std::string::npos);
    EXPECT_EQ(csv.find('\f'), std::string::npos);
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv.back(), '\n');
    const std::vector<std::string> rows = lf_lines_of(csv);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0],
              "utc,jd_ut,ra_of_date_h,dec_of_date_deg,ra_j2000_h,dec_j2000_deg,altitude_deg,azimuth_deg,magnitude,"
              "distance_au");

    // The same steps as the text file of the same answers, at its decimals.
    const std::vector<std::string> text = lines_of(to_file("1\r2H\r3\r", dir / "sirius.eph"));
    const char* utc[] = {"1991-12-20T00:00:00Z", "1991-12-20T02:00:00Z", "1991-12-20T04:00:00Z"};
    for (int k = 0; k < 3; ++k) {
        const std::vector<std::string> fields = fields_of(rows[1 + k]);
        ASSERT_EQ(fields.size(), 10u) << rows[1 + k];
        EXPECT_EQ(fields[0], utc[k]);
        std::istringstream line(text[4 + k]);
        std::string day, month, year, time, jd, ra, dec, magnitude;
        line >> day >> month >> year >> time >> jd >> ra >> dec >> magnitude;
        EXPECT_EQ(fields[1], jd);
        // The bound adds half a unit of the sixth decimal and half a unit of the seventh, for the
        // rounding of the two texts. stod stops at a unit sign behind the number.
        EXPECT_NEAR(std::stod(fields[2]), std::stod(ra), 0.5e-6 + 0.5e-7);
        EXPECT_NEAR(std::stod(fields[3]), std::stod(dec), 1e-6);
        EXPECT_EQ(fields[8], magnitude);
        EXPECT_EQ(fields[9], "") << "a star has no distance";
        EXPECT_GE(std::stod(fields[6]), -90.0);
        EXPECT_LT(std::stod(fields[7]), 360.0);
    }
}

TEST_F(EphemerisCsvFile, ACsvFileIsWrittenAfreshAndAPlanetHasItsDistance) {
    make_jupiter_the_target();
    const fs::path path = dir / "JUPITER.CSV";
    to_file("1\r1\r5\r", path);
    const std::vector<std::string> rows = lf_lines_of(to_file("1\r1\r2\r", path));
    // A header and two rows make 3. Had the table been appended to the first one, with its header
    // and five rows, there would be 9.
    ASSERT_EQ(rows.size(), 3u) << "the second table replaced the first";
    for (int k = 1; k <= 2; ++k) {
        // at() throws if a row has fewer than ten fields, where plain indexing would be undefined.
        const double distance = std::stod(fields_of(rows[k]).at(9));
        EXPECT_GT(distance, 3.9);  // Jupiter is 4 to 6.5 AU from the Earth
        EXPECT_LT(distance, 6.5);
    }
}

TEST_F(EphemerisCsvFile, OnlyTheCsvEndingChoosesIt) {
    // Near misses of the ending: one letter too many, no dot, and one letter too few. These must
    // still give the text table with its title and CR LF.
    for (const char* name : {"table.csvx", "csv", "table.cs"}) {
        const std::string text = to_file("1\r1\r1\r", dir / name);
        EXPECT_NE(text.find("KORVALIS EPHEMERIS FOR:"), std::string::npos) << name;
        EXPECT_NE(text.find("\r\n"), std::string::npos) << name;
    }
    EXPECT_TRUE(is_csv_file_name("a.csv"));
    EXPECT_TRUE(is_csv_file_name("dir/A.Csv"));
    // A name that is nothing but the ending does not count as a CSV name.
    EXPECT_FALSE(is_csv_file_name(".csv"));
}

TEST_F(EphemerisCsvFile, ACsvFileThatCannotBeOpenedIsReportedAndTheProgramGoesOn) {
    h.terminal.on_idle_read([&] {
        if (h.terminal.last_frame().row_text(24, 3, 14) == "Path not found") h.terminal.push_char(key_return);
    });
    // The CSV file follows the same rule as the text file: the open fails with the same code, the
    // folder is not created and the instant stays.
    f2("1\r1\r1\rF" + (dir / "no-such-folder" / "t.csv").string() + "\r");
    EXPECT_EQ(h.state.ephemeris_failure, failure::path_not_found);
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
    EXPECT_EQ(h.state.instant.utc_jd, december_20_1991);
}

}  // namespace
}  // namespace korvalis
