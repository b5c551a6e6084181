// The program-options screen (ALT-F10) and the outside programs (ALT-F3,
// ALT-F9, SHIFT-F9), driven key by key on a program that has started up.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "console/caution_box.h"
#include "console/text_forms.h"
#include "core/options_rules.h"
#include "support/app_harness.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

using testing::AppHarness;
using testing::ScratchDirectory;

// Drives a started program through scripted keys and checks the screens and state they leave.
// OptionsRun owns the harness. Its press method loads a script, dispatches one key, and at each
// idle read saves a copy of the screen before handing over the next key, so a frame's index tells
// which key was about to be read. The fixtures start that run before each test body, and derived
// ones change the date or add a scratch directory. Outside programs go to a fake runner that
// records command line and working directory, which the later tests read back.
Key fn(int n) { return Key::extended(scan::f(n)); }
Key ch(int c) { return Key::character(c); }
const Key enter = Key::character(key_return);

// Text becomes one character key per byte, with RETURN at the end unless it is declined. The loop
// takes unsigned char so that a byte above 127 does not become a negative key code.
std::vector<Key> typed(const std::string& text, bool with_return = true) {
    std::vector<Key> keys;
    for (unsigned char c : text) keys.push_back(ch(c));
    if (with_return) keys.push_back(enter);
    return keys;
}

// Each row from 22 to 25 is searched on its own, in its first 30 columns. A message broken over
// two rows therefore has to be asked for in pieces, as the PATH warning test does.
bool caution_shown(const Screen& screen, const std::string& text) {
    for (int row = 22; row <= 25; ++row)
        if (screen.row_text(row, 1, 30).find(text) != std::string::npos) return true;
    return false;
}

// A started program whose keys are handed over one whenever it waits.
class OptionsRun {
public:
    // The reading sets the harness's clock and is also kept, because start_up() has to write the
    // same date and seconds into the instant once the program is up.
    explicit OptionsRun(ClockReading start) : h(start), start_(start) {}

    bool start_up() {
        if (!h.app.start_up({})) return false;
        // The local date and time as the last pass of the loop left them.
        CurrentInstant& instant = h.state.instant;
        instant.local_day = start_.day;
        instant.local_month = start_.month;
        instant.local_year = start_.year;
        instant.local_seconds = start_.seconds;
        return true;
    }

    // Presses `key` in the main loop and then the script; `shown[i]` is the
    // screen as it stood before script key i.
    Continuation press(Key key, std::vector<std::vector<Key>> script_parts) {
        // The script and its position start afresh at each press, but the saved frames do not. A
        // test that presses twice and then counts frames from zero must clear `shown` in between.
        script.clear();
        next = 0;
        for (auto& part : script_parts) script.insert(script.end(), part.begin(), part.end());
        // The frame is saved before the key is pushed, which is what ties shown[i] to script key
        // i. A read after the last key saves one more frame and ends the script, so a program that
        // asks for more than the script holds does not wait for ever. The handler captures `this`,
        // so the run must stay at its address while keys are read.
        h.terminal.on_idle_read([this] {
            shown.push_back(h.screen);
            if (next < script.size()) h.terminal.push(script[next++]);
            else h.terminal.end_script();
        });
        const Continuation result = h.app.dispatch_key(key);
        // Catches a dialog that closed sooner than the script expected. Without it the leftover
        // keys would go unnoticed and later expectations would be read from the wrong frames.
        EXPECT_EQ(next, script.size()) << "keys left unread";
        return result;
    }
    Continuation options(std::vector<std::vector<Key>> script_parts) {
        return press(Key::extended(scan::alt_f(10)), std::move(script_parts));
    }

    AppHarness h;
    std::vector<Key> script;
    std::size_t next = 0;
    std::vector<Screen> shown;

private:
    ClockReading start_;
};

class OptionsScreen : public ::testing::Test {
protected:
    // The default start is noon (43200 seconds) on 20 December, a date on which the daylight rule
    // gives standard time. Tests that need summer pass another reading.
    explicit OptionsScreen(ClockReading start = {1991, 12, 20, 43200.0}) : run(start) {}
    void SetUp() override { ASSERT_TRUE(run.start_up()); }
    Continuation press(Key key, std::vector<std::vector<Key>> script_parts) {
        return run.press(key, std::move(script_parts));
    }
    Continuation options(std::vector<std::vector<Key>> script_parts) { return run.options(std::move(script_parts)); }

    // Must stay declared before the two references below, since members are initialised in
    // declaration order and both references bind to parts of this object.
    OptionsRun run;
    AppHarness& h = run.h;
    std::vector<Screen>& shown = run.shown;
};

// The table leaves out row 7: the COLOR FLAG line has its own colours, bright white on black, and
// is checked apart from the yellow on magenta lines. Rows with an empty value string skip the
// value's colour check.
TEST_F(OptionsScreen, EveryLineWithItsColours) {
    h.state.preset_command = "make -C ~/Sky";
    options({{enter}});
    ASSERT_EQ(shown.size(), 1u);
    const Screen& s = shown[0];
    EXPECT_NE(s.row_text(3, 1, 50).find(" SET PROGRAM OPTIONS "), std::string::npos);
    struct Line {
        int row;
        const char* label;
        const char* value;
    } lines[] = {
        {5, "F1 = DAYLIGHT FLAG:     ", "[OFF]"},
        {6, "F2 = ZONE CORRECTION:   ", "[0.00]"},
        {8, "F4 = ICE/FA FLAG:       ", "[0=ICE/FA Disabled]"},
        {9, "F5 = CALENDAR FLAG:     ", "[1=Gregorian @ 1582]"},
        {10, "F6 = SET FILE NAMES & PATHS", ""},
        {11, "F9 = SET SHELL COMMAND for use with SHIFT-F9", ""},
        {13, "RETURN = Resume program operation", ""},
    };
    const ColourScheme& scheme = s.scheme();
    for (const auto& line : lines) {
        const std::string label = line.label, value = line.value;
        EXPECT_EQ(s.row_text(line.row, 4, static_cast<int>(label.size() + value.size())), label + value);
        EXPECT_EQ(s.cell(line.row, 4).foreground, scheme.map_foreground(colour::yellow)) << line.row;
        EXPECT_EQ(s.cell(line.row, 4).background, scheme.map_background(colour::magenta)) << line.row;
        if (!value.empty()) {
            // The labels with a value are padded to 24 characters, so the value starts at column 4
            // + 24 = 28. Other tests here read flag values straight from column 28.
            const int value_column = 4 + static_cast<int>(label.size());
            EXPECT_EQ(s.cell(line.row, value_column).foreground, scheme.map_foreground(colour::bright_white));
        }
    }
    EXPECT_EQ(s.row_text(7, 4, 29), "F3 = COLOR FLAG:        [ON] ");
    EXPECT_EQ(s.cell(7, 4).foreground, scheme.map_foreground(colour::bright_white));
    EXPECT_EQ(s.cell(7, 4).background, scheme.map_background(colour::black));
    EXPECT_EQ(s.row_text(12, 9, 13), "make -C ~/Sky");
    EXPECT_EQ(s.cell(12, 9).foreground, scheme.map_foreground(colour::bright_white));
    EXPECT_EQ(s.row_text(15, 3, 40), "Press Function Key or RETURN when done: ");
    EXPECT_TRUE(s.cursor_visible());
}

TEST_F(OptionsScreen, WithoutAPresetCommandItSaysSo) {
    options({{enter}});
    EXPECT_EQ(shown[0].row_text(12, 9, 29), "(no command has been entered)");
}

TEST_F(OptionsScreen, ZoneCorrectionEntriesRoundToQuartersWithinTwoHours) {
    // Entries round to the nearest quarter hour: 1.12 is 4.48 quarters, giving 4 and so 1.00,
    // while 1.13 is 4.52 quarters, giving 5 and so 1.25. The limit itself, -2, is taken; 2.2 is
    // beyond it and the correction ends at 0.00.
    struct Case {
        const char* typed;
        double correction;
        const char* shown;
    } cases[] = {
        {"1.1", 1.0, "[1.00]"}, {"1.13", 1.25, "[1.25]"}, {"1.12", 1.0, "[1.00]"}, {"2.2", 0.0, "[0.00]"},
        {"-2", -2.0, "[-2.00]"},
    };
    for (const auto& c : cases) {
        // A new program for each case, so that no case begins with the correction the one before
        // it left.
        OptionsRun fresh({1991, 12, 20, 43200.0});
        ASSERT_TRUE(fresh.start_up());
        // Frame 0 stands before F2 and frame 1 before the first typed character, when the prompt
        // is up. The last frame stands before the closing RETURN, with the menu line already
        // showing the new value.
        fresh.options({{fn(2)}, typed(c.typed), {enter}});
        const std::vector<Screen>& frames = fresh.shown;
        EXPECT_EQ(fresh.h.state.zone_correction, c.correction) << c.typed;
        EXPECT_EQ(fresh.h.state.zone_hours, c.correction) << c.typed;
        EXPECT_EQ(frames[1].row_text(12, 3, 41), "Enter new ZONE CORRECTION or press RETURN");
        EXPECT_EQ(frames[1].row_text(13, 3, 26), "to leave value unchanged: ");
        EXPECT_EQ(frames.back().row_text(6, 28, static_cast<int>(std::string(c.shown).size())), c.shown) << c.typed;
    }
}

TEST_F(OptionsScreen, AnEmptyZoneEntryLeavesTheCorrection) {
    // A value other than zero, so that an entry left unchanged can be told from one reset to 0.00.
    h.state.zone_correction = 0.75;
    // F2 opens the entry, the first RETURN is the empty answer and the second leaves the options
    // screen.
    options({{fn(2), enter, enter}});
    EXPECT_EQ(h.state.zone_correction, 0.75);
}

TEST_F(OptionsScreen, TheZoneOffsetFollowsANewCorrection) {
    // The USNO's zone is -5 hours; a correction of +1 makes it -4.
    options({{fn(2)}, typed("1"), {enter}});
    EXPECT_EQ(h.state.zone_offset_seconds, -4 * 3600);
}

TEST_F(OptionsScreen, AUtOffsetDisablesTheZoneCorrection) {
    h.state.clock_ut_offset_seconds = 0;
    h.state.zone_correction = 0.0;
    // One RETURN fewer than when the correction is enabled: F2 opens no entry, so the character 1
    // is ignored by the menu and the RETURN that typed() adds closes the screen.
    options({{fn(2)}, typed("1")});
    EXPECT_EQ(shown[0].row_text(6, 4, 34), "F2 = ZONE CORRECTION:   [disabled]");
    EXPECT_EQ(h.state.zone_correction, 0.0);
}

TEST_F(OptionsScreen, F3FourTimesComesBackRedrawingInEachScheme) {
    // Entry i is the colour option after i presses of F3, starting from option 1: 1, 2, 3, 0 and
    // back to 1.
    const int expected[] = {1, 2, 3, 0, 1};
    const char* texts[] = {"[ON] ", "[RED]", "[GREEN]", "[OFF]", "[ON] "};
    // Four presses end on the option that was in force at the start, so the result is `area`. A
    // single press leaves another option and gives `full`, as the next test checks.
    EXPECT_EQ(options({{fn(3), fn(3), fn(3), fn(3), enter}}), Continuation::area);
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Screen& s = shown[static_cast<std::size_t>(i)];
        const ColourScheme scheme = build_colour_scheme(expected[i]);
        EXPECT_EQ(s.scheme().foreground, scheme.foreground) << i;
        EXPECT_EQ(s.row_text(7, 28, static_cast<int>(std::string(texts[i]).size())), texts[i]) << i;
        EXPECT_EQ(s.cell(5, 4).foreground, scheme.map_foreground(colour::yellow)) << i;
        EXPECT_EQ(s.cell(5, 4).background, scheme.map_background(colour::magenta)) << i;
    }
    EXPECT_EQ(h.state.colour_option, 1);
}

TEST_F(OptionsScreen, ANewColourOptionRedrawsTheWholeScreen) {
    EXPECT_EQ(options({{fn(3), enter}}), Continuation::full);
    EXPECT_EQ(h.state.colour_option, 2);
    EXPECT_EQ(h.screen.scheme().foreground, build_colour_scheme(2).foreground);
}

TEST_F(OptionsScreen, IceFaAndCalendarFlagsStepThroughTheirThreeValues) {
    // Set explicitly so that the one F5 is a known step, from 1 to 2. The three F4 presses go 0,
    // 1, 2 and back to 0, and each frame shows the result of the key before it.
    h.state.calendar_flag = 1;
    options({{fn(4), fn(4), fn(4), fn(5), enter}});
    EXPECT_EQ(shown[1].row_text(8, 28, 15), "[1=ICE Enabled]");
    EXPECT_EQ(shown[2].row_text(8, 28, 14), "[2=FA Enabled]");
    EXPECT_EQ(shown[3].row_text(8, 28, 19), "[0=ICE/FA Disabled]");
    EXPECT_EQ(shown[4].row_text(9, 28, 20), "[2=Gregorian @ 1752]");
    EXPECT_EQ(h.state.ice_fa_flag, 0);
    EXPECT_EQ(h.state.calendar_flag, 2);
}

TEST_F(OptionsScreen, JulianCalendarWithTheClocksOnStopsThemWithCaution27) {
    ASSERT_EQ(h.state.clock_state, clocks_on);
    // F5 twice steps the calendar from 1 to 2 to 0, the Julian one. The caution stands on the last
    // frame, so it is the second RETURN that closes it, after the first has left the menu.
    options({{fn(5), fn(5), enter, enter}});
    EXPECT_EQ(h.state.calendar_flag, 0);
    EXPECT_TRUE(caution_shown(shown.back(), "Clocks must be SIMULATED/"));
    EXPECT_EQ(h.state.clock_state, clocks_off);
}

TEST_F(OptionsScreen, OtherFunctionKeysRingTheBellAndCharactersAreIgnored) {
    // Taken as a difference, because start-up may already have rung the bell. F10 adds one and the
    // character x adds none.
    const int bells_before = h.terminal.bells();
    options({{fn(10), ch('x'), enter}});
    EXPECT_EQ(h.terminal.bells(), bells_before + 1);
}

TEST_F(OptionsScreen, F7ChangesTheTheoryOfPlacesBetweenPreciseAndClassic) {
    ASSERT_EQ(h.state.theory, Theory::precise);
    // An odd number of presses, so the theory ends on the other value and the final state check
    // cannot pass by the setting having stayed where it was.
    options({{fn(7), fn(7), fn(7), enter}});
    EXPECT_EQ(shown[0].row_text(4, 4, 33), "F7 = THEORY:            [PRECISE]");
    EXPECT_EQ(shown[1].row_text(4, 4, 33), "F7 = THEORY:            [CLASSIC]");
    EXPECT_EQ(shown[2].row_text(4, 4, 33), "F7 = THEORY:            [PRECISE]");
    EXPECT_EQ(h.state.theory, Theory::classic);
}

TEST_F(OptionsScreen, FileNamesAndPathsKeepTheirCase) {
    // The answers come in the order the screen asks: program path, star catalog, minor planets,
    // cities. The ICE or FA path is not asked because that flag is 0 here.
    options({{fn(6)}, typed("/home/Ann/Sky/"), typed("/home/Ann/Sky/Bright.cc2"), typed("Minor.MPC"),
             typed("/home/Ann/Cities.CTY"), {enter}});
    EXPECT_EQ(shown[1].row_text(13, 3, 34), "KORVALIS PATH: (current directory)");
    EXPECT_EQ(shown[1].row_text(14, 3, 42), "Enter PATH (RETURN = Skip, SPACE = Clear):");
    EXPECT_EQ(shown[1].cell(13, 3).foreground, shown[1].scheme().map_foreground(colour::yellow));
    // The label "KORVALIS PATH: " takes 15 characters from column 3, so its value begins at column
    // 18 in a colour of its own.
    EXPECT_EQ(shown[1].cell(13, 18).foreground, shown[1].scheme().map_foreground(colour::bright_white));
    EXPECT_EQ(h.state.program_path, "/home/Ann/Sky/");
    EXPECT_EQ(h.state.star_catalog_file, "/home/Ann/Sky/Bright.cc2");
    EXPECT_EQ(h.state.minor_planet_file, "Minor.MPC");
    EXPECT_EQ(h.state.city_file, "/home/Ann/Cities.CTY");
}

TEST_F(OptionsScreen, ReturnSkipsAndSpaceClearsOrResetsWithoutADirectory) {
    h.state.program_path = "/old/";
    h.state.star_catalog_file = "/data/KORVALIS.CC1";
    h.state.minor_planet_file = "/data/KORVALIS.MPC";
    h.state.city_file = "/data/KORVALIS.CTY";
    // A space clears the program path, RETURN skips the star catalog, and a space resets the minor
    // planet file to its plain name. The city entry " x" shows that a leading space is enough,
    // whatever follows it.
    options({{fn(6)}, typed(" "), {enter}, typed(" "), typed(" x"), {enter}});
    EXPECT_EQ(h.state.program_path, "");
    EXPECT_EQ(h.state.star_catalog_file, "/data/KORVALIS.CC1");
    EXPECT_EQ(h.state.minor_planet_file, "KORVALIS.MPC");
    EXPECT_EQ(h.state.city_file, "KORVALIS.CTY");
}

TEST_F(OptionsScreen, APathWithoutASlashIsWarnedAboutAndKept) {
    // F6 and the four keys of "sky" plus RETURN are keys 0 to 4, so frame 5 shows the warning. The
    // five RETURNs then close it, skip the three file names and leave the menu.
    options({{fn(6)}, typed("sky"), {enter}, {enter}, {enter}, {enter}, {enter}});
    EXPECT_TRUE(caution_shown(shown[5], "Check PATH; should include"));
    EXPECT_TRUE(caution_shown(shown[5], "the slash char (/)!"));
    EXPECT_EQ(h.state.program_path, "sky");
}

TEST_F(OptionsScreen, TheIceOrFaPathIsAskedOnlyWhenOneIsEnabled) {
    h.state.ice_fa_flag = 2;
    // With FA enabled one more question comes between the program path and the star catalog, so
    // frame 2 holds it. ICE and FA share a single stored path, which is why the second half sees
    // /opt/Fa/ under the ICE label.
    options({{fn(6), enter}, typed("/opt/Fa/"), {enter, enter, enter, enter}});
    EXPECT_EQ(shown[2].row_text(13, 3, 28), "FA Path: (current directory)");
    EXPECT_EQ(h.state.ice_fa_path, "/opt/Fa/");
    h.state.ice_fa_flag = 1;
    shown.clear();
    options({{fn(6), enter, enter, enter, enter, enter, enter}});
    EXPECT_EQ(shown[2].row_text(13, 3, 18), "ICE Path: /opt/Fa/");
}

TEST_F(OptionsScreen, AStarCatalogThatIsNotCcNIsRefusedAndAskedAgain) {
    h.state.star_catalog_file = "KORVALIS.CC1";
    options({{fn(6), enter}, typed("stars.DAT"), {enter}, typed("stars.CC2"), {enter, enter, enter}});
    // F6, the skipped path and the ten keys of "stars.DAT" with RETURN are keys 0 to 11, which
    // puts the caution on frame 12. The RETURN there closes it, and frame 13 shows the question
    // again.
    EXPECT_TRUE(caution_shown(shown[12], "Illegal Catalog Filetype!"));
    // Asked again with the previous name shown.
    EXPECT_EQ(shown[13].row_text(13, 3, 27), "Star Catalog:  KORVALIS.CC1");
    EXPECT_EQ(h.state.star_catalog_file, "stars.CC2");
}

TEST_F(OptionsScreen, ThePresetCommandKeepsItsCaseAndAnEmptyEntryRemovesIt) {
    options({{fn(9)}, typed("ls -l \"My Sky\""), {enter}});
    EXPECT_EQ(shown[1].row_text(13, 3, 44), "Enter desired shell command (RETURN=Cancel):");
    EXPECT_EQ(h.state.preset_command, "ls -l \"My Sky\"");
    shown.clear();
    // The first RETURN is the empty command and the second leaves the menu. An empty answer clears
    // the stored command, unlike the zone entry, where it keeps the old value.
    options({{fn(9), enter, enter}});
    EXPECT_EQ(h.state.preset_command, "");
}

TEST_F(OptionsScreen, F1StepsByHandOnThenAutomaticThenByHandOff) {
    options({{fn(1), fn(1), fn(1), enter}});
    EXPECT_EQ(shown[1].row_text(5, 28, 4), "[ON]");
    // 20 December: the rule says standard time.
    EXPECT_EQ(shown[2].row_text(5, 28, 10), "[AUTO OFF]");
    // The third press returns to mode 0 with the flag off, where the cycle began.
    EXPECT_EQ(shown[3].row_text(5, 28, 5), "[OFF]");
    EXPECT_EQ(h.state.daylight_mode, 0);
}

TEST_F(OptionsScreen, F1TwiceInWinterEndsWhereItBeganAndAsksNothing) {
    const ClockReading before = h.fake.clock.now();
    // One press turns the flag on by hand and the second makes it automatic, which is off in
    // December. The mode has changed but the flag has not, and the question hangs on the flag, so
    // the script holds no answer.
    options({{fn(1), fn(1), enter}});
    EXPECT_EQ(h.state.daylight_mode, 1);
    EXPECT_EQ(h.state.daylight_flag, 0);
    EXPECT_EQ(h.fake.clock.now(), before);
}

// The computer's clock keeps UTC: Y moves the local time by the hour and
// leaves UTC; N keeps the local time and moves this program's view of UTC.
TEST_F(OptionsScreen, AChangedFlagAsksWhetherTheLocalTimeMovesWithIt) {
    const double before = h.fake.clock.now().seconds;
    const std::string local_before = h.state.instant.local_time_text;
    // The question takes a single key, with no RETURN after it. It comes once RETURN has left the
    // menu, so the last frame is the question itself.
    options({{fn(1), enter, ch('y')}});
    const Screen& question = shown.back();
    EXPECT_EQ(question.row_text(6, 8, 34), "You have changed the status of the");
    EXPECT_EQ(question.row_text(7, 8, 36), "DAYLIGHT FLAG. Do you wish the local");
    EXPECT_EQ(question.row_text(8, 8, 33), "time to move with it, keeping UTC");
    EXPECT_EQ(question.row_text(9, 8, 8), "(Y/n):  ");
    EXPECT_EQ(question.row_text(12, 8, 38), "NOTE:  The computer's clock keeps UTC;");
    EXPECT_EQ(question.row_text(13, 8, 37), "N keeps the local time and moves UTC.");
    EXPECT_EQ(question.cell(12, 8).foreground, question.scheme().map_foreground(colour::yellow));
    EXPECT_EQ(h.fake.clock.now().seconds, before) << "the clock keeps UTC";
    EXPECT_EQ(h.state.zone_offset_seconds, -4 * 3600);
    // stoi stops at the first character that is not a digit and so yields just the hour. The
    // remainder by 24 covers an hour that runs over midnight, 23 becoming 0.
    EXPECT_EQ(h.state.instant.local_time_text.substr(0, 2), two_digits_fill((std::stoi(local_before) + 1) % 24, "0"));
}

TEST_F(OptionsScreen, AnsweringNKeepsTheLocalTimeAndMovesTheProgramsUtc) {
    const double before = h.fake.clock.now().seconds;
    const double local_before = read_system_time(h.fake.clock, h.state.zone_offset_seconds);
    options({{fn(1), enter, ch('n')}});
    EXPECT_EQ(h.state.daylight_flag, 1);
    EXPECT_EQ(h.state.zone_offset_seconds, -4 * 3600);
    // The offset rises from -5 to -4 hours while the reading falls by 3600 seconds. The two
    // cancel, so the local time formed from them stays as it was.
    EXPECT_EQ(h.fake.clock.now().seconds, before - 3600.0);
    EXPECT_EQ(read_system_time(h.fake.clock, h.state.zone_offset_seconds), local_before) << "the local time as before";
}

// The elapsed time of a running interval timer, as the loop's key poll forms it.
double elapsed_on_timer(const AppHarness& h) {
    const IntervalTimer& timer = h.state.interval_timer;
    const ClockReading now = h.fake.clock.now();
    // The day difference keeps a timer that runs past midnight from going negative: started at
    // 86000 and read at 100 on the next day, it gives 100 - 86000 + 86400 = 500 seconds.
    return std::floor(now.seconds) - timer.start_seconds +
           (static_cast<double>(day_number_of(now.year, now.month, now.day)) - timer.start_day) * 86400.0;
}

TEST_F(OptionsScreen, ARunningTimerKeepsItsElapsedTimeWhateverTheClockQuestionGets) {
    for (char answer : {'n', 'y'}) {
        // Both answers are tried on one program and the timer keeps running into the second round,
        // so S is pressed just when no timer runs.
        if (!h.state.interval_timer.running()) h.app.dispatch_key(ch('s'));
        // Ten minutes pass so that the elapsed time is not zero; a timer wrongly restarted by the
        // answer would then show.
        h.fake.clock.advance(600.0);
        const double before = elapsed_on_timer(h);
        options({{fn(1), enter, ch(answer)}});
        EXPECT_EQ(elapsed_on_timer(h), before) << "answer " << answer;
        h.state.daylight_flag = 0;  // back to standard time for the next answer
    }
}

class OptionsInSummer : public OptionsScreen {
protected:
    OptionsInSummer() : OptionsScreen({1991, 7, 4, 43200.0}) {}
};

TEST_F(OptionsInSummer, F1TwiceGivesAutomaticOnAndTheQuestion) {
    // The same two presses as in December, but in July the automatic rule turns the flag on. It
    // now differs from its value at entry, so the question comes and the script has to answer it.
    options({{fn(1), fn(1), enter, ch('n')}});
    EXPECT_EQ(h.state.daylight_mode, 1);
    EXPECT_EQ(h.state.daylight_flag, 1);
    EXPECT_EQ(shown.back().row_text(9, 8, 6), "(Y/n):");
}

// ---- The outside programs ----

std::string file_text(const std::string& path) {
    // Line ends are kept, so callers can count them. A file that does not open gives an empty
    // string, which then fails the caller's comparison.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(OptionsScreen, AltF3RunsTheClockSetterBetweenBlankedBottomRows) {
    // Something must stand on the row first, or the check for blanks below would prove nothing.
    h.screen.move_cursor(23, 1);
    h.screen.print("leftover");
    EXPECT_EQ(press(Key::extended(scan::alt_f(3)), {}), Continuation::poll);
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "HWTIMSET");
    EXPECT_EQ(h.fake.runner.calls[0].working_directory, "");
    // Just the 32 columns left of the interval-timer box are expected blank; the box starts at
    // column 33.
    EXPECT_EQ(h.screen.row_text(23, 1, 32), std::string(32, ' '));
    // The interval-timer box is drawn again over the blanked rows.
    EXPECT_NE(h.screen.row_text(23, 33, 20).find("INT TIMER"), std::string::npos);
}

TEST_F(OptionsScreen, AltF3WithoutTheClockSetterSaysSoAndRunsNothing) {
    // The fake runner treats the names listed here as programs it cannot find.
    h.fake.runner.missing = {"HWTIMSET"};
    EXPECT_EQ(press(Key::extended(scan::alt_f(3)), {{enter}}), Continuation::poll);
    EXPECT_TRUE(h.fake.runner.calls.empty());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].row_text(23, 3, 26), "HWTIMSET not found in PATH");
    // The box is gone and the timer box is back once RETURN closed it.
    EXPECT_EQ(h.screen.row_text(23, 1, 32), std::string(32, ' '));
    EXPECT_NE(h.screen.row_text(23, 33, 20).find("INT TIMER"), std::string::npos);
}

class IceFaPrograms : public OptionsScreen {
protected:
    // The texts and the numeric year are separate fields, so the year is passed again and must
    // agree with the date. Call this after start-up, which fills in the instant itself.
    void set_utc(const char* date, const char* time, int year) {
        h.state.instant.ut_date_text = date;
        h.state.instant.ut_time_text = time;
        h.state.instant.ut_year = year;
    }
    ScratchDirectory directory;
};

TEST_F(IceFaPrograms, IceGetsItsDefaultsFileAndRunsInItsDirectory) {
    h.state.ice_fa_flag = 1;
    h.state.ice_fa_path = directory.str() + "/";
    set_utc("22-04-1991", "12:34:56", 1991);
    EXPECT_EQ(press(Key::extended(scan::alt_f(9)), {}), Continuation::full);
    const std::string text = file_text(directory.file("ICE.DFT"));
    // The first line joins date and time as year, month, day, point, hour, minute, second:
    // 22-04-1991 at 12:34:56 becomes 19910422.123456.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Starting Date =  19910422.123456");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "ICE");
    EXPECT_EQ(h.fake.runner.calls[0].working_directory, directory.str() + "/");
    EXPECT_EQ(h.screen.cell(10, 10).background, h.screen.scheme().map_background(colour::blue));
}

TEST(IceFaCommand, AProgramKeptInTheIceFaPathIsStartedFromThere) {
    // The shell looks for a bare command name only along PATH, never in the
    // directory it is started in; ICE or FA kept on its own disk is found there.
    using std::filesystem::perms;
    struct Case {
        int ice_fa_flag;
        const char* kept;
        perms mode;
        const char* command;
    } cases[] = {
        {2, "FA99", perms::owner_all, "./FA99"},
        {1, "ICE", perms::owner_all, "./ICE"},
        {1, "ICE", perms::owner_read, "ICE"},  // not a program: left to the search path
        {2, "FA88", perms::owner_all, "FA99"},  // another year's disk
    };
    for (const auto& c : cases) {
        ScratchDirectory directory;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // written before its permissions change below.
        std::ofstream(directory.file(c.kept)) << "#!/bin/sh\n";
        std::filesystem::permissions(directory.file(c.kept), c.mode);
        // 25200 seconds is 07:00 local, which at five hours west of Greenwich matches the 12:00:00
        // UT set below. On this first day of 2000 the expected disk is still FA99.
        OptionsRun run({2000, 1, 1, 25200.0});
        ASSERT_TRUE(run.start_up());
        run.h.state.ice_fa_flag = c.ice_fa_flag;
        run.h.state.ice_fa_path = directory.str();
        run.h.state.instant.ut_date_text = "01-01-2000";
        run.h.state.instant.ut_time_text = "12:00:00";
        run.h.state.instant.ut_year = 2000;
        run.press(Key::extended(scan::alt_f(9)), {});
        ASSERT_EQ(run.h.fake.runner.calls.size(), 1u) << c.kept;
        // The "./" appears when the path holds an executable file of exactly the wanted name.
        // Otherwise the bare name is run, leaving the search to PATH, while the working directory
        // is the given path in each case.
        EXPECT_EQ(run.h.fake.runner.calls[0].command_line, c.command) << c.kept;
        EXPECT_EQ(run.h.fake.runner.calls[0].working_directory, directory.str()) << c.kept;
    }
}

TEST_F(IceFaPrograms, AMissingIceOrFaIsNamedWithWhereItWasLookedFor) {
    struct Case {
        int ice_fa_flag;
        bool with_path;
        const char* line;
    };
    for (const Case& c : {Case{1, true, "ICE not found in {dir} or in PATH"}, Case{2, false, "FA91 not found in PATH"}}) {
        h.fake.runner.calls.clear();
        // Both names are listed, since the two cases ask for different programs; the date in 1991
        // makes the FA one FA91.
        h.fake.runner.missing = {"ICE", "FA91"};
        h.state.ice_fa_flag = c.ice_fa_flag;
        h.state.ice_fa_path = c.with_path ? directory.str() : "";
        set_utc("22-04-1991", "12:34:56", 1991);
        EXPECT_EQ(press(Key::extended(scan::alt_f(9)), {{enter}}), Continuation::full);
        EXPECT_TRUE(h.fake.runner.calls.empty()) << c.line;
        std::string expected = c.line;
        // The scratch directory's name is known only at run time, so it replaces the five
        // characters of the {dir} marker here. The second case has no marker and stays as written.
        if (const auto at = expected.find("{dir}"); at != std::string::npos) expected.replace(at, 5, directory.str());
        ASSERT_FALSE(shown.empty());
        // Frames pile up over the two cases, so the message of the current one is on the last
        // frame.
        EXPECT_EQ(shown.back().row_text(23, 3, static_cast<int>(expected.size())), expected);
    }
}

TEST_F(IceFaPrograms, FaTakesTheYearOfItsDiskAroundItsEdges) {
    h.state.ice_fa_flag = 2;
    h.state.ice_fa_path = directory.str();
    set_utc("20-12-1987", "12:00:00", 1987);
    // The local date is set along with the UT one, because start-up left it in 1991 and the two
    // would otherwise lie years apart.
    h.state.instant.local_day = 20;
    h.state.instant.local_month = 12;
    h.state.instant.local_year = 1987;
    press(Key::extended(scan::alt_f(9)), {});
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    // Late December 1987 already belongs to the 1988 disk. The defaults file below still carries
    // the true date, with a two-digit year where ICE's has four.
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "FA88");
    EXPECT_EQ(file_text(directory.file("FA.DFT")).substr(0, 32), "Starting Date =    871220.120000");
}

TEST_F(IceFaPrograms, FaAfterItsLastDayShowsCaution53AndRunsNothing) {
    h.state.ice_fa_flag = 2;
    // Nineteen days after the date that still ran FA99 above, and now past the last disk, so the
    // caution replaces the run.
    set_utc("20-01-2000", "12:00:00", 2000);
    h.state.instant.local_day = 20;
    h.state.instant.local_month = 1;
    h.state.instant.local_year = 2000;
    press(Key::extended(scan::alt_f(9)), {{enter}});
    EXPECT_TRUE(caution_shown(shown[0], "1988 <= Year <= 1999"));
    EXPECT_TRUE(h.fake.runner.calls.empty());
}

TEST_F(IceFaPrograms, IceOutsideItsYearsShowsCaution54) {
    h.state.ice_fa_flag = 1;
    // The first moment after the last accepted year, 2049.
    set_utc("01-01-2050", "00:00:00", 2050);
    press(Key::extended(scan::alt_f(9)), {{enter}});
    EXPECT_TRUE(caution_shown(shown[0], "1849 <= Year <= 2049"));
    EXPECT_TRUE(h.fake.runner.calls.empty());
}

TEST_F(IceFaPrograms, EachFailingStepIsReportedAndTheProgramStillRuns) {
    h.state.ice_fa_flag = 1;
    // Names a directory that is not created, so the defaults file cannot be written there.
    h.state.ice_fa_path = directory.file("missing");
    set_utc("22-04-1991", "12:34:56", 1991);
    press(Key::extended(scan::alt_f(9)), {{enter, enter}});
    // Two cautions come one after the other, each closed by its own RETURN, before the program is
    // started.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(caution_shown(shown[0], "File ICE.DFT open error!"));
    EXPECT_TRUE(caution_shown(shown[1], "File ICE.DFT open error!"));
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    // As the directory does not exist, the run falls back to an empty working directory instead of
    // being given up.
    EXPECT_EQ(h.fake.runner.calls[0].working_directory, "");
}

TEST_F(IceFaPrograms, DisabledIceFaShowsCaution50) {
    press(Key::extended(scan::alt_f(9)), {{enter}});
    EXPECT_TRUE(caution_shown(shown[0], "ICE and FA are disabled!"));
    EXPECT_TRUE(h.fake.runner.calls.empty());
}

TEST_F(OptionsScreen, ShiftF9RunsThePresetCommandOnAClearedScreen) {
    h.state.preset_command = "ls -l \"My Sky\"";
    EXPECT_EQ(press(Key::extended(scan::shift_f(9)), {}), Continuation::full);
    ASSERT_EQ(h.fake.runner.calls.size(), 1u);
    EXPECT_EQ(h.fake.runner.calls[0].command_line, "ls -l \"My Sky\"");
    // With no command stored the key starts nothing, so the count of calls below stays at the one
    // made before.
    h.state.preset_command.clear();
    press(Key::extended(scan::shift_f(9)), {});
    EXPECT_EQ(h.fake.runner.calls.size(), 1u);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// F8 sets the zone by its tz name, for a border town the nearest town puts
// in the neighbour's zone; '*' gives it back to the site.
TEST_F(OptionsScreen, F8ChoosesTheZoneByItsNameInAnyCase) {
    h.fake.zones.states["America/New_York"] = {-5 * 3600, false, "EST"};
    h.fake.zones.states["Europe/Paris"] = {3600, false, "CET"};
    h.state.site_zone = "America/New_York";
    // The name is typed in lower case but stored and shown in the spelling of the zone list.
    options({{fn(8)}, typed("europe/paris"), {enter}});
    EXPECT_EQ(shown.front().row_text(14, 4, 40), "F8 = TIME ZONE:         America/New_York");
    EXPECT_EQ(shown.back().row_text(14, 4, 36), "F8 = TIME ZONE:         Europe/Paris");
    EXPECT_EQ(h.state.site_zone, "Europe/Paris");
    // Choosing a zone also hands the daylight setting over to that zone's own rules, replacing the
    // mode set by hand or by date.
    EXPECT_EQ(h.state.daylight_mode, daylight_by_zone);
    EXPECT_EQ(h.state.zone_offset_seconds, 3600);

    shown.clear();
    // The name is missing from the list given above. The first extra RETURN closes the caution and
    // the second leaves the menu.
    options({{fn(8)}, typed("Europe/Atlantis"), {enter}, {enter}});
    bool told = false;
    // The frames are searched from first to last instead of by a counted index, so the check does
    // not depend on the length of the typed name.
    for (const Screen& s : shown) told = told || caution_shown(s, "Unknown time zone:");
    EXPECT_TRUE(told);
    EXPECT_EQ(h.state.site_zone, "Europe/Paris");

    options({{fn(8)}, typed("*"), {enter}});
    EXPECT_EQ(h.state.site_zone, "America/New_York");  // the Naval Observatory's own
    EXPECT_EQ(h.state.zone_offset_seconds, -5 * 3600);
}

}  // namespace
}  // namespace korvalis
