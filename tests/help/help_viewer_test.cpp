/*
 * Feeds scripted key presses to the help viewer and compares the screens it waits on with the
 * expected text, colours and marker line. Apart from one test that calls help_colour_option
 * directly, each test builds a HelpSession, queues steps with then() and calls run(). A check runs
 * only inside run(), after the keys of its own step are read, so whatever it captures must live
 * until then. Steps share one viewer: each starts from the screen and marker line the step before
 * left. run() adds the last SPACE itself, so a script has to end on the main menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colours.h"
#include "console/cp437.h"
#include "help/help_session.h"

namespace korvalis::help_test {
namespace {

constexpr int green = colour::green;
constexpr int magenta = colour::magenta;

// Compares a run of cells on one row, first as text, then cell by cell for both colours. A blank
// is checked for its foreground colour too, which no reader of the screen would see.
void expect_text(const Screen& screen, int row, int column, const std::string& text, int foreground,
                 int background) {
    // The length is counted in screen cells, not in bytes of the UTF-8 source text: "►" is three
    // bytes long but fills one cell, so text.size() would read and colour-check too far to the
    // right.
    const auto length = static_cast<int>(cp437(text).size());
    EXPECT_EQ(screen.row_text(row, column, length), text) << "row " << row << ", column " << column << "\n"
                                                          << screen.dump();
    for (int c = column; c < column + length; ++c) {
        EXPECT_EQ(screen.cell(row, c).foreground, foreground) << "row " << row << ", column " << c;
        EXPECT_EQ(screen.cell(row, c).background, background) << "row " << row << ", column " << c;
    }
}

// Recognises the main menu by its title and first line, without going over every row again.
// marker_line gives 0 for no marker or several, so a selected value from 1 to 10 also proves that
// exactly one marker shows.
void expect_menu(const Screen& screen, int selected) {
    EXPECT_EQ(screen.row_text(3, 1, 41), "╔[ KORVALIS HELP  (Use Fn or ↑↓+RETURN) ]");
    expect_text(screen, 5, 4, "F1  Display KORVALIS Program Information", colour::bright_white, green);
    EXPECT_EQ(marker_line(screen), selected) << screen.dump();
}

TEST(HelpMenu, ShowsHeaderEveryLineAndTheMarkerOnLineOne) {
    HelpSession session;
    // With no keys in the step, the check sees the menu as the viewer first draws it.
    session.then({}, [](const Screen& screen) {
        // The three pieces join without a gap: columns 1 to 30, 31 to 48 and 49 to 50. The version
        // in the middle is plain white, so the row cannot be checked in one call.
        expect_text(screen, 1, 1, "║  KORVALIS Astronomical Clock", colour::bright_white, colour::blue);
        expect_text(screen, 1, 31, "     Version 9117 ", colour::white, colour::blue);
        expect_text(screen, 1, 49, " ║", colour::bright_white, colour::blue);

        EXPECT_EQ(screen.row_text(3, 1, 50), "╔[ KORVALIS HELP  (Use Fn or ↑↓+RETURN) ]════════╗");
        // The border is built in a loop because "═" takes several bytes in UTF-8, which
        // std::string(48, c) cannot repeat. With the two corners it makes 1 + 48 + 1 = 50 cells.
        EXPECT_EQ(screen.row_text(25, 1, 50), "╚" + [] { std::string s; for (int i = 0; i < 48; ++i) s += "═"; return s; }() + "╝");
        EXPECT_EQ(screen.cell(3, 1).foreground, colour::bright_white);
        EXPECT_EQ(screen.cell(3, 1).background, green);

        // Entry i belongs on row 5 + i, so F1 is on row 5 and F10 on row 14. The leading blank
        // stands for the marker's column and is cut off by substr(1), which is why the comparison
        // starts in column 4.
        const std::vector<std::string> function_keys = {
            " F1  Display KORVALIS Program Information",     " F2  Generate Target Object EPHEMERIS",
            " F3  Set TIME and/or DATE; Set ALARM, TIMER",   " F4  Clocks ON/OFF; Enable SIMULATION",
            " F5  Set New TARGET Coordinates; Set POLARIS",  " F6  Set New LOCAL Coordinates; Set CONDITIONS",
            " F7  Set Data Display Formats",                 " F8  Precess Internal Star Database",
            " F9  Shell; USNO ICE or FA; Preset Command",     " F10 UTC OFFSET; Navigation; Program OPTIONS"};
        // Column 3 of line 1 holds the marker; the rest of each line is the text.
        for (std::size_t i = 0; i < function_keys.size(); ++i)
            expect_text(screen, 5 + static_cast<int>(i), 4, function_keys[i].substr(1), colour::bright_white, green);

        // These eight lines fill rows 16 to 23, each holding two keys side by side.
        const std::vector<std::string> one_keys = {
            "1  Local Std/Day Time   6  Perpetual Calendar", "2  UTC (GMT) Time       7  Date Information",
            "3  Local Sidereal Time  8  Time/Data, Sunrise", "4  Greenwich Sidereal   9  Planetary Data",
            "5  Terrestrial Dynmcl   0  Tracking Data",      "A  Alarm Countdown      P  Planet Selection",
            "N  Navigation Display   T  Interval Timer",     "S  Start/Stop Timer     Z  Reset Timer"};
        for (std::size_t i = 0; i < one_keys.size(); ++i)
            expect_text(screen, 16 + static_cast<int>(i), 4, one_keys[i], colour::yellow, green);
        expect_text(screen, 24, 9, "Press SPACE BAR to resume KORVALIS", colour::bright_white, green);

        expect_text(screen, 5, 3, "►", colour::light_red, green);
        // The nine other lines must have a blank in the marker's column, and in the text colour,
        // not in the marker's light red.
        for (int row = 6; row <= 14; ++row) expect_text(screen, row, 3, " ", colour::bright_white, green);
        EXPECT_EQ(marker_line(screen), 1);
    });
    EXPECT_EQ(session.run(), 0);
}

TEST(HelpMenu, UpOnLineOneGoesToLineTenAndDownWrapsBack) {
    HelpSession session;
    session.then({up_key()}, [](const Screen& screen) {
        EXPECT_EQ(marker_line(screen), 10);
        expect_text(screen, 5, 3, " ", colour::bright_white, green);
    });
    session.then({down_key()}, [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 1); });
    session.then({down_key(), down_key(), down_key()}, [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 4); });
    session.then({up_key()}, [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 3); });
    session.run();
}

TEST(HelpMenu, OtherKeysLeaveTheMenuAsItIs) {
    HelpSession session;
    Screen before;
    session.then({down_key()}, [&before](const Screen& screen) { before = screen; });
    // '1' is in this list although the menu names it beside a display: that text only describes a
    // key, and pressing it here does nothing.
    session.then({Key::character(key_escape), Key::character('x'), Key::character('1'), Key::extended(scan::f11),
                  Key::extended(scan::left), Key::extended(scan::page_down), Key::extended(scan::shift_f(1)),
                  Key::extended(scan::alt_f(10))},
                 [&before](const Screen& screen) {
                     EXPECT_TRUE(screen == before) << screen.dump();
                     EXPECT_EQ(marker_line(screen), 2);
                 });
    session.run();
}

// From the start, RETURN opens every screen in menu order: F1, F2, ... F9,
// the nine screens of F10, and back to line 1.
TEST(HelpMenu, ReturnWalksThroughEveryScreenInMenuOrder) {
    HelpSession session;
    session.then({return_key()}, [](const Screen& screen) {
        EXPECT_EQ(screen.row_text(3, 1, 33), "╔[ KORVALIS Program Information ]");
        EXPECT_EQ(screen.cell(3, 1).background, magenta);
    });
    const std::vector<std::string> titles = {
        "F2   Generate Target Object EPHEMERIS", "F3   Set LOCAL/UT/TDT TIME and/or DATE",
        "F4   Toggles clocks ON/OFF",           "F5   Set TARGET COORDINATES",
        "F6   Set LOCAL COORDINATES",           "F7   Set Data Display Format",
        "F8   Precess Internal Star Database",  "F9   Your Shell (exit to return)"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int line = static_cast<int>(i) + 2;
        session.then({Key::character('q')}, [line](const Screen& screen) { expect_menu(screen, line); });
        // The title is copied into the lambda because i is gone by the time run() calls the check.
        session.then({return_key()}, [title = titles[i]](const Screen& screen) {
            expect_text(screen, 5, 4, title, colour::yellow, green);
            EXPECT_EQ(marker_line(screen), 0) << "the marker is erased while a help screen shows";
        });
    }
    session.then({Key::extended(scan::home)}, [](const Screen& screen) { expect_menu(screen, 10); });
    session.then({return_key()}, [](const Screen& screen) {
        expect_text(screen, 5, 4, "F10  KORVALIS Navigation Menu:", colour::yellow, green);
    });
    // The F10 screen just checked is the first of nine, so eight more RETURNs reach the last. Only
    // the window title is compared here, since the texts are covered by the HelpChain tests.
    for (int position = 2; position <= 9; ++position)
        session.then({return_key()}, [](const Screen& screen) {
            EXPECT_EQ(screen.row_text(3, 1, 22), "╔[ FUNCTION KEY HELP ]");
        });
    session.then({return_key()}, [](const Screen& screen) { expect_menu(screen, 1); });
    session.run();
}

TEST(HelpMenu, FunctionKeysOpenTheirScreenAndSelectTheNextLine) {
    struct Case {
        int key;
        int line_after;
    };
    const std::vector<Case> cases = {{1, 2}, {4, 5}, {7, 8}, {9, 10}};
    for (const Case& c : cases) {
        HelpSession session;
        session.then({down_key(), down_key(), function_key(c.key), Key::character('k')},
                     [&c](const Screen& screen) { expect_menu(screen, c.line_after); });
        session.run();
    }
}

TEST(HelpChain, EachPromptOffersTheNextScreenOrTheMenu) {
    HelpSession session;
    session.then({function_key(10)}, [](const Screen& screen) {
        expect_text(screen, 5, 4, "F10  KORVALIS Navigation Menu:", colour::yellow, green);
        expect_text(screen, 23, 6, "Press RETURN for next Help screen OR", colour::yellow, green);
        expect_text(screen, 24, 6, "Press SPACE BAR for main HELP menu.", colour::yellow, green);
    });
    // Key i of next_keys leaves one screen and must open titles[i], so both lists need the same
    // length and order. Together with the first and the last screen, which have steps of their
    // own, these seven make up the nine of the chain.
    const std::vector<std::string> titles = {
        "F10  KORVALIS Navigation Calculations", "F10+F1  Show current NAVIGATION DATA",
        "F10+F2  Set current NAVIGATION DATA",   "F10+F3  Set current DESTINATION DATA",
        "F10+F4  Set current STAR SIGHT DATA",   "F10+F5  Select USNO Navigational Stars",
        "F10+F10  Set/Disable UT TIME ZONE OFFSET"};
    // Any key but SPACE goes on, function keys included.
    const std::vector<Key> next_keys = {return_key(), Key::character('n'), function_key(3), Key::character(key_escape),
                                        down_key(),   return_key(),        return_key()};
    for (std::size_t i = 0; i < titles.size(); ++i)
        session.then({next_keys[i]}, [title = titles[i]](const Screen& screen) {
            // The first screen has its title in column 4; from here on it starts in column 3.
            expect_text(screen, 5, 3, title, colour::yellow, green);
            expect_text(screen, 23, 6, "Press RETURN for next Help screen OR", colour::yellow, green);
            expect_text(screen, 24, 6, "Press SPACE BAR for main HELP menu.", colour::yellow, green);
        });
    session.then({return_key()}, [](const Screen& screen) {
        expect_text(screen, 5, 3, "ALT-F10  Set KORVALIS Program Options", colour::yellow, green);
        expect_text(screen, 23, 6, "Press any key to return to main HELP menu", colour::yellow, green);
        // The screen before had a prompt on row 24, so blanks between the borders show that it was
        // wiped and not just left uncovered.
        EXPECT_EQ(screen.row_text(24, 2, 48), std::string(48, ' ')) << "the last screen has one prompt only";
    });
    session.then({space_key()}, [](const Screen& screen) { expect_menu(screen, 1); });
    session.run();
}

TEST(HelpChain, SpaceAtAPromptReturnsToTheMenuOnLineOne) {
    // The count stops at 8 because the ninth screen has no choice to offer: there every key leads
    // to the menu.
    for (int screens_seen = 1; screens_seen <= 8; ++screens_seen) {
        HelpSession session;
        std::vector<Key> keys = {up_key(), return_key()};
        for (int i = 1; i < screens_seen; ++i) keys.push_back(return_key());
        keys.push_back(space_key());
        session.then(keys, [screens_seen](const Screen& screen) {
            expect_menu(screen, 1);
            expect_text(screen, 24, 9, "Press SPACE BAR to resume KORVALIS", colour::bright_white, green);
            // Rows 23 and 24 held the chain's prompts, so these two are where remains of a help
            // screen would show. The trailing blanks are part of the comparison for the same
            // reason.
            EXPECT_EQ(screen.row_text(23, 4, 45), "S  Start/Stop Timer     Z  Reset Timer       ")
                << "after " << screens_seen << " chain screens";
        });
        session.run();
    }
}

TEST(HelpInformation, ShowsTheProgramWindowOnMagenta) {
    HelpSession session;
    session.then({function_key(1)}, [](const Screen& screen) {
        EXPECT_EQ(screen.row_text(3, 1, 50), "╔[ KORVALIS Program Information ]════════════════╗");
        expect_text(screen, 6, 22, "KORVALIS", colour::yellow, magenta);
        expect_text(screen, 8, 8, "Astronomical Clock & Tracking Program", colour::yellow, magenta);
        expect_text(screen, 9, 14, "with Celestial Navigation", colour::yellow, magenta);
        expect_text(screen, 21, 10, "Version 9117       April 22, 1991", colour::bright_white, magenta);
        expect_text(screen, 23, 6, "Press any key to return to main HELP menu", colour::yellow, magenta);
        // One column near the middle is sampled on each inner row, which shows that the background
        // fills the window and not only the cells with text.
        for (int row = 4; row <= 24; ++row) EXPECT_EQ(screen.cell(row, 30).background, magenta) << "row " << row;
        int notice_rows = 0;
        // The wording of the notice is left open: one row with text among rows 12 to 19 is enough.
        for (int row = 12; row <= 19; ++row)
            if (screen.row_text(row, 2, 48) != std::string(48, ' ')) ++notice_rows;
        EXPECT_GT(notice_rows, 0) << "the notice lines are missing";
    });
    // F5 only closes the window here. If it were also taken as a menu key, its own screen would
    // show in place of the menu.
    session.then({Key::extended(scan::f5)}, [](const Screen& screen) { expect_menu(screen, 2); });
    session.run();
}

TEST(HelpExit, SpaceOnTheMenuClearsTheScreenBrightWhiteOnBlack) {
    struct Case {
        std::string tail;
        int bright_white;
    };
    // The second value is what bright white turns into under each scheme, so the cleared screen
    // follows the command tail too.
    const std::vector<Case> cases = {{" 1", 15}, {"0", 15}, {"2", 4}, {"3", 10}};
    for (const Case& c : cases) {
        HelpSession session(c.tail);
        session.then({function_key(2), return_key(), down_key(), down_key()},
                     [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 5); });
        EXPECT_EQ(session.run(), 0);
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                ASSERT_EQ(session.screen().cell(row, column), (Cell{' ', static_cast<std::uint8_t>(c.bright_white), 0}))
                    << "option " << c.tail << ", row " << row << ", column " << column;
    }
}

TEST(HelpColours, TheCommandTailChoosesTheScheme) {
    struct Case {
        std::string tail;
        int scheme;
    };
    // Leading spaces are skipped, and what is left must be exactly "0", "2" or "3" to leave the
    // colour scheme. So "   0" is mono, while "02", "2 " with a space behind it and a tab before
    // the 2 all fall back to colour.
    const std::vector<Case> cases = {
        {"0", mono},   {"2", red_only}, {"3", green_only}, {" 1", color},  {"", color},      {"1", color},
        {"   0", mono}, {" 3", green_only}, {"4", color},  {"02", color}, {"2 ", color},    {"G", color},
        {"-1", color}, {"   ", color},    {"\t2", color},
    };
    for (const Case& c : cases) EXPECT_EQ(help_colour_option(c.tail), c.scheme) << "tail \"" << c.tail << "\"";
}

TEST(HelpColours, TheMenuIsDrawnThroughTheChosenScheme) {
    struct Case {
        std::string tail;
        int bright_white, yellow, light_red, white, window_background, header_background;
    };
    // The last row repeats the first because "9" is no known option. Schemes may merge colours:
    // under "0" yellow and light red both become 15 while white stays 7, and under "2" all four
    // become 4.
    const std::vector<Case> cases = {
        {" 1", 15, 14, 12, 7, green, colour::blue},
        {"0", 15, 15, 15, 7, 0, 0},
        {"2", 4, 4, 4, 4, 0, 0},
        {"3", 10, 10, 10, 2, 0, 0},
        {"9", 15, 14, 12, 7, green, colour::blue},
    };
    for (const Case& c : cases) {
        HelpSession session(c.tail);
        session.then({}, [&c](const Screen& screen) {
            // The check runs inside run(), and expect_text reports only rows and columns, so the
            // trace is what tells which tail failed.
            SCOPED_TRACE("option \"" + c.tail + "\"");
            expect_text(screen, 5, 4, "F1  Display", c.bright_white, c.window_background);
            expect_text(screen, 16, 4, "1  Local Std/Day Time", c.yellow, c.window_background);
            expect_text(screen, 5, 3, "►", c.light_red, c.window_background);
            expect_text(screen, 1, 31, "     Version 9117 ", c.white, c.header_background);
            expect_text(screen, 1, 1, "║", c.bright_white, c.header_background);
        });
        session.run();
    }
}

}  // namespace
}  // namespace korvalis::help_test
