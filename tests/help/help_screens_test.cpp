// Every help screen of the compiled-in help text: present, titled, inside the
// window, and drawn where the viewer's layout says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/colours.h"
#include "console/cp437.h"
#include "help/help_layout.h"
#include "help/help_session.h"

namespace korvalis::help_test {
namespace {

// The id is the name in the screen's [..] marker; the title is the full text as drawn, double
// blanks included.
struct ScreenTitle {
    std::string id;
    std::string title;
};

// The screen titles of the help menu's keys, in the order RETURN shows them.
const std::vector<ScreenTitle> titled_screens = {
    {"F2", "F2   Generate Target Object EPHEMERIS"},
    {"F3", "F3   Set LOCAL/UT/TDT TIME and/or DATE"},
    {"F4", "F4   Toggles clocks ON/OFF"},
    {"F5", "F5   Set TARGET COORDINATES"},
    {"F6", "F6   Set LOCAL COORDINATES"},
    {"F7", "F7   Set Data Display Format"},
    {"F8", "F8   Precess Internal Star Database"},
    {"F9", "F9   Your Shell (exit to return)"},
    {"F10.1", "F10  KORVALIS Navigation Menu:"},
    {"F10.2", "F10  KORVALIS Navigation Calculations"},
    {"F10.3", "F10+F1  Show current NAVIGATION DATA"},
    {"F10.4", "F10+F2  Set current NAVIGATION DATA"},
    {"F10.5", "F10+F3  Set current DESTINATION DATA"},
    {"F10.6", "F10+F4  Set current STAR SIGHT DATA"},
    {"F10.7", "F10+F5  Select USNO Navigational Stars"},
    {"F10.8", "F10+F10  Set/Disable UT TIME ZONE OFFSET"},
    {"F10.9", "ALT-F10  Set KORVALIS Program Options"},
};

// Throws for an unknown id so that callers can use the result without a null check. GoogleTest
// reports the exception as a failure of the running test and goes on with the next one.
const HelpScreen& screen_of(const std::string& id) {
    const HelpScreen* screen = builtin_help_book().find(id);
    if (!screen) throw std::runtime_error("no help screen " + id);
    return *screen;
}

// Looks inside single rows, so words that the text breaks over two rows are not found.
bool mentions(const HelpScreen& screen, const std::string& words) {
    for (const auto& line : screen.lines)
        if (line.text.find(words) != std::string::npos) return true;
    return false;
}

// The lists are compared in order, so a missing, extra, repeated or misplaced screen fails. F1 is
// put in front by hand because titled_screens leaves it out.
TEST(HelpScreens, TheBookHoldsExactlyTheScreensOfTheMenu) {
    std::vector<std::string> expected = {"F1"};
    for (const auto& s : titled_screens) expected.push_back(s.id);
    std::vector<std::string> found;
    for (const auto& screen : builtin_help_book().screens) found.push_back(screen.id);
    EXPECT_EQ(found, expected);
}

TEST(HelpScreens, EveryScreenHasItsTitle) {
    for (const auto& s : titled_screens) EXPECT_EQ(screen_of(s.id).title, s.title) << s.id;
    EXPECT_EQ(screen_of("F1").title, "") << "the F1 window carries its own title";
}

TEST(HelpScreens, EveryBodyLineStaysInsideTheWindowAboveThePrompts) {
    for (const auto& s : titled_screens) {
        const auto placed = place_help_body(screen_of(s.id));
        // Without this check a screen with no body would pass, as the loop below would have
        // nothing to test.
        EXPECT_FALSE(placed.empty()) << s.id << " has no body";
        for (const auto& line : placed) {
            SCOPED_TRACE(s.id + ": \"" + line.text + "\"");
            // Widths are counted in screen columns, not bytes: in UTF-8 the arrow takes three
            // bytes and the degree sign two, yet each fills one column.
            const int width = help_text_width(line.text);
            EXPECT_LE(width, help_window::longest_line);
            EXPECT_GE(line.row, help_window::body_row);
            EXPECT_LE(line.row, help_window::last_body_row) << "the body runs into the closing prompt";
            EXPECT_GE(line.column, help_window::left);
            // The last column used is column + width - 1: ten characters from column 3 end in
            // column 12.
            EXPECT_LE(line.column + width - 1, help_window::right);
        }
        // Ids without a dot, and F10.1, have their title at title_column; F10.2 to F10.9 use
        // chain_title_column. The drawing test further down passes the same columns, so the two
        // must change together.
        const int title_column = s.id == "F10.1" || s.id.find('.') == std::string::npos
                                     ? help_window::title_column
                                     : help_window::chain_title_column;
        EXPECT_LE(title_column + help_text_width(s.title) - 1, help_window::right) << s.id;
    }
}

TEST(HelpScreens, TheNoticeLinesFitRowsTwelveToNineteen) {
    const auto placed = place_notice_lines(screen_of("F1"));
    // This must be an ASSERT, which leaves the test on failure: back() on an empty vector is
    // undefined.
    ASSERT_FALSE(placed.empty());
    // Checking the last line alone bounds the others as long as the lines are placed in rising
    // rows.
    EXPECT_LE(placed.back().row, help_window::last_notice_row);
    for (const auto& line : placed) {
        SCOPED_TRACE(line.text);
        EXPECT_LE(help_text_width(line.text), help_window::longest_line);
        EXPECT_GE(line.column, help_window::left);
        EXPECT_LE(line.column + help_text_width(line.text) - 1, help_window::right);
    }
}

TEST(HelpScreens, EveryKeyScreenHasHintsThatBeginWithTheArrow) {
    for (const auto& s : titled_screens) {
        const HelpScreen& screen = screen_of(s.id);
        int hints = 0;
        bool previous_hint = false;
        for (const auto& line : screen.lines) {
            // A hint is counted where a flagged row follows an unflagged one, so its continuation
            // rows need no arrow. Flags of false, true, true, false, true count as two hints. Two
            // hints on adjoining rows count as one, and the second arrow is then not looked at.
            if (line.hint && !previous_hint) {
                ++hints;
                EXPECT_TRUE(line.text.starts_with("► ")) << s.id << ": " << line.text;
            }
            previous_hint = line.hint;
        }
        EXPECT_GT(hints, 0) << s.id;
    }
}

// Each screen names the SHIFT and ALT keys that belong with its key.
TEST(HelpScreens, EveryScreenNamesItsShiftAndAltKeys) {
    // F10.5 is listed with SHIFT-F6, a key of another screen. Screens left out of this list are
    // not checked here.
    const std::vector<std::pair<std::string, std::vector<std::string>>> related = {
        {"F3", {"SHIFT-F3", "ALT-F3"}}, {"F4", {"ALT-F4"}},  {"F5", {"ALT-F5"}},
        {"F6", {"SHIFT-F6", "ALT-F6"}}, {"F7", {"ALT-F7"}},  {"F9", {"SHIFT-F9", "ALT-F9"}},
        {"F10.5", {"SHIFT-F6"}},
    };
    for (const auto& [id, keys] : related)
        for (const auto& key : keys) EXPECT_TRUE(mentions(screen_of(id), key)) << id << " lacks " << key;
}

// Setting the time or the daylight flag moves only the program's clocks; the
// screens that do it say so.
TEST(HelpScreens, TheClockScreensSayTheComputersClockIsNeverChanged) {
    // Both phrases must stand in the same row. Rewrapping the help text so that they fall on
    // different rows fails this test even if the sentence is unchanged.
    for (const char* id : {"F3", "F10.9"}) {
        bool said = false;
        for (const auto& line : screen_of(id).lines)
            said = said || (line.text.find("computer's own clock") != std::string::npos &&
                            line.text.find("never") != std::string::npos);
        EXPECT_TRUE(said) << id;
    }
}

// Runs of lines quoted as examples of the screens' tone; each run stands on
// consecutive rows.
TEST(HelpScreens, TheQuotedExamplesStandAsWritten) {
    // A screen may appear more than once; its runs are searched separately, so their order here
    // does not matter. Blanks inside a row count, as in the F7 columns.
    const std::vector<std::pair<std::string, std::vector<std::string>>> quoted = {
        {"F3", {"► Use SHIFT-F3 to set ALARM or TIMER."}},
        {"F3", {"► Use ALT-F3 to execute program HWTIMSET."}},
        {"F4",
         {"Toggles all on-screen clocks ON or OFF. When", "clocks are ON, data is real time referred to",
          "the system clock. When clocks are OFF, all", "clocks are frozen. When SIMULATION is on,",
          "data refer to time previously set using F3."}},
        {"F4", {"► Use ALT-F4 to toggle SIMULATION using the", "  current time when the clocks are OFF."}},
        {"F7", {"DDD°MM'SS.SS\"       HH:MM:SS.SS", "DDD°MM.MMMM'        HH:MM.MMMM", "DDD.DDDDDD°         HH.HHHHHH"}},
        {"F7", {"F7 does not affect clocks on the right portion", "of the screen. Format is always HH:MM:SS."}},
        {"F10.7",
         {"Stars are more than 15° and less than 80° above", "the visible horizon after correcting for dip",
          "and refraction. A maximum of 20 stars will be", "displayed."}},
    };
    for (const auto& [id, run] : quoted) {
        std::vector<std::string> texts;
        for (const auto& line : screen_of(id).lines) texts.push_back(line.text);
        // Whole rows are compared, so a row with one word more does not match, and neither does a
        // run with another row in between.
        const auto start = std::search(texts.begin(), texts.end(), run.begin(), run.end());
        EXPECT_NE(start, texts.end()) << id << " lacks the lines from \"" << run.front() << "\"";
    }
}

// Drawn by the viewer, each screen shows its title, its lines at the rows
// the layout gives, in white or (hints) yellow, and its closing prompt.
TEST(HelpScreens, TheViewerDrawsEveryScreenWhereTheLayoutPlacesIt) {
    HelpSession session;
    // Builds the check for one screen. The returned lambda holds copies, because the parameters of
    // this call are gone by the time the session uses it.
    auto check_screen = [](const ScreenTitle& s, int title_column, bool chain_prompts) {
        return [s, title_column, chain_prompts](const Screen& screen) {
            SCOPED_TRACE(s.id);
            EXPECT_EQ(screen.row_text(3, 1, 22), "╔[ FUNCTION KEY HELP ]");
            EXPECT_EQ(screen.row_text(5, title_column, help_text_width(s.title)), s.title) << screen.dump();
            EXPECT_EQ(screen.cell(5, title_column).foreground, colour::yellow);
            const auto placed = place_help_body(screen_of(s.id));
            for (const auto& line : placed) {
                EXPECT_EQ(screen.row_text(line.row, line.column, help_text_width(line.text)), line.text);
                // Continuation rows of a hint begin with blanks, so the colour is read at the
                // first visible character: two leading blanks move it two columns right. An empty
                // line has no such character and the search gives npos, which is why first is used
                // only under the test below.
                const int first = line.column + static_cast<int>(line.text.find_first_not_of(' '));
                if (!line.text.empty()) {
                    EXPECT_EQ(screen.cell(line.row, first).foreground, line.hint ? colour::yellow : colour::bright_white)
                        << line.text;
                }
            }
            // The rows below the body must be blank, so nothing of a longer screen shown earlier
            // may remain.
            for (int row = help_window::body_row + static_cast<int>(placed.size()); row <= help_window::last_body_row;
                 ++row)
                EXPECT_EQ(screen.row_text(row, 2, 48), std::string(48, ' ')) << "row " << row;
            // Screens inside the F10 chain offer two ways on, in rows 23 and 24; the others have
            // the single closing prompt in row 23.
            if (chain_prompts) {
                EXPECT_EQ(screen.row_text(23, 6, 36), "Press RETURN for next Help screen OR");
                EXPECT_EQ(screen.row_text(24, 6, 35), "Press SPACE BAR for main HELP menu.");
            } else {
                EXPECT_EQ(screen.row_text(23, 6, 41), "Press any key to return to main HELP menu");
                EXPECT_EQ(screen.cell(23, 6).foreground, colour::yellow);
            }
        };
    };
    // Closing F1 puts the marker on 2, so the next RETURN opens F2. The loop below relies on this
    // start.
    session.then({function_key(1), Key::character('x')}, [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 2); });
    for (const auto& s : titled_screens) {
        // F2 to F9 each open with RETURN and close with x, which moves the marker on to the next.
        // The loop stops at F10.1 because there RETURN leads on to the next screen instead.
        // Opening by RETURN ties this test to the order of titled_screens.
        if (s.id == "F10.1") break;
        session.then({return_key()}, check_screen(s, help_window::title_column, false));
        session.then({Key::character('x')}, [](const Screen&) {});
    }
    // Index 8 is F10.1, after the eight screens F2 to F9. A line added or removed before it in
    // titled_screens shifts this index and the start of the loop below.
    session.then({return_key()}, check_screen(titled_screens[8], help_window::title_column, true));
    // No key is needed between these screens. The last one, F10.9 at index 16 of 17, makes the
    // condition false and so must show the ordinary closing prompt.
    for (std::size_t i = 9; i < titled_screens.size(); ++i)
        session.then({return_key()}, check_screen(titled_screens[i], help_window::chain_title_column,
                                                  i + 1 < titled_screens.size()));
    session.then({return_key()}, [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 1); });
    session.run();
}

TEST(HelpScreens, TheViewerDrawsTheNoticeLinesCentred) {
    HelpSession session;
    session.then({function_key(1)}, [](const Screen& screen) {
        for (const auto& line : place_notice_lines(screen_of("F1"))) {
            EXPECT_EQ(screen.row_text(line.row, line.column, help_text_width(line.text)), line.text);
            // Both margins count the free columns between the text and the window's edges, hence
            // the - 1 in the right one.
            const int left_margin = line.column - help_window::left;
            const int right_margin = help_window::right - (line.column + help_text_width(line.text) - 1);
            if (!line.text.empty()) {
                // An odd number of free columns cannot be halved: 7 of them give 3 and 4, so a
                // difference of 1 is accepted.
                EXPECT_LE(std::abs(left_margin - right_margin), 1) << line.text;
            }
        }
    });
    session.then({return_key()}, [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 2); });
    session.run();
}

}  // namespace
}  // namespace korvalis::help_test
