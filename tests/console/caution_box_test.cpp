/*
 * Feeds scripted keys to a console and checks the message boxes it opens: their texts, colours and
 * bell while a box waits, and the screen once RETURN has closed it. Keys are queued before the
 * call, because the box reads them before it returns. What was on view during the wait is read
 * from the terminal's last frame through shown(), while screen holds the state after closing.
 * Tests without the fixture check the texts, categories and path shortening behind the boxes.
 */
#include <gtest/gtest.h>

#include "console/caution_box.h"
#include "console/cp437.h"
#include "console/scripted_terminal.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

class CautionBox : public ::testing::Test {
protected:
    // The frame shown while the box waited for RETURN.
    const Screen& shown() const { return terminal.last_frame(); }

    Screen screen;
    ScriptedTerminal terminal;
    // Members are initialised in declaration order, so the console must stay below the screen and
    // terminal it is built from.
    Console console{screen, terminal, [] {}};
};

TEST_F(CautionBox, CautionIsOnBrownWithItsNumberOnTheBottomBorder) {
    terminal.push_char(key_return);
    terminal.end_script();
    show_caution(console, 13);
    // row_text takes row, first column and length, so this covers columns 1 to 29: corner, 26
    // columns of caption, one line piece and corner.
    EXPECT_EQ(shown().row_text(22, 1, 29), "┌[ CAUTION:  Press RETURN ]─┐");
    EXPECT_EQ(shown().row_text(23, 3, 20), "City file not found!");
    EXPECT_EQ(shown().row_text(24, 3, 20), "(Check with ALT-F10)");
    EXPECT_EQ(shown().row_text(25, 1, 29), "└──────────────────────[13]─┘");
    // The border blinks and the message does not: the corner carries the blink flag, the text at
    // column 3 is plain bright white.
    EXPECT_EQ(shown().cell(22, 1).foreground, colour::bright_white + colour::blink);
    EXPECT_EQ(shown().cell(22, 1).background, colour::brown);
    EXPECT_EQ(shown().cell(23, 3).foreground, colour::bright_white);
    EXPECT_EQ(shown().cell(23, 3).background, colour::brown);
    EXPECT_EQ(terminal.bells(), 1);
    EXPECT_FALSE(shown().cursor_visible());
}

TEST_F(CautionBox, ErrorIsOnRedAndSmallNumbersGetALeadingZero) {
    terminal.push_char(key_return);
    terminal.end_script();
    show_caution(console, 5);
    EXPECT_EQ(shown().row_text(22, 2, 23), "[ ERROR:  Press RETURN ");
    EXPECT_EQ(shown().row_text(25, 24, 4), "[05]");
    EXPECT_EQ(shown().row_text(23, 3, 20), "Illegal Declination!");
    EXPECT_EQ(shown().row_text(24, 3, 20), "-90° <= Decln <= 90°");
    EXPECT_EQ(shown().cell(24, 3).background, colour::red);
}

TEST_F(CautionBox, OnlyReturnClosesItAndTheRowsAreBlankedAfter) {
    terminal.push_char(key_escape);
    terminal.push_char(' ');
    terminal.push_scan(scan::f1);
    terminal.push_char('x');
    terminal.push_char(key_return);
    terminal.end_script();
    show_caution(console, 27);
    // Zero keys left shows that the four keys before RETURN were read and ignored.
    EXPECT_EQ(terminal.keys_left(), 0u);
    for (int row = 22; row <= 25; ++row) {
        EXPECT_EQ(screen.row_text(row, 1, 29), std::string(29, ' ')) << row;
        EXPECT_EQ(screen.cell(row, 1).background, colour::black);
    }
}

TEST_F(CautionBox, WithoutReturnItNeverCloses) {
    terminal.push_char(key_escape);
    // Without RETURN the wait would go on for ever; the ended script makes the next read throw,
    // which shows that ESC did not close the box.
    terminal.end_script();
    EXPECT_THROW(show_caution(console, 28), ScriptExhausted);
}

TEST_F(CautionBox, ANoticeBoxGrowsToItsLongerLineAndKeepsItsBorder) {
    terminal.push_char('x');
    terminal.push_char(key_return);
    terminal.end_script();
    const std::string line = "no lp command: install CUPS's client or print to a file";  // 55 characters
    show_notice(console, line);
    EXPECT_EQ(terminal.keys_left(), 0u);  // only RETURN closed it
    EXPECT_EQ(shown().row_text(22, 1, 27), "┌[ CAUTION:  Press RETURN ]");
    // The text starts at column 3, so 55 characters end at column 57 and the right border stands
    // at 58; the last column read is the blank beyond it.
    EXPECT_EQ(shown().row_text(23, 1, 59), "│ " + line + "│ ");
    EXPECT_EQ(shown().row_text(25, 1, 58), "└" + [] { std::string s; for (int i = 0; i < 56; ++i) s += "─"; return s; }() + "┘");
    EXPECT_EQ(shown().cell(23, 3).background, colour::brown);
    EXPECT_EQ(terminal.bells(), 1);
}

TEST_F(CautionBox, ANoticeLineWiderThanTheScreenIsCut) {
    terminal.push_char(key_return);
    terminal.end_script();
    const std::string directory = "/home/ann/" + std::string(80, 'd') + "/";
    show_notice(console, "KORVAFON not found in " + directory);
    EXPECT_EQ(shown().row_text(23, 3, 22), "KORVAFON not found in ");
    // The border is at column 79, so the text has columns 3 to 78, 76 in all: 73 characters and
    // three dots. A notice loses its end, unlike a catalog path, which loses its start.
    EXPECT_EQ(shown().row_text(23, 73, 8), "ddd...│ ");
}

TEST_F(CautionBox, AShortNoticeHasTheCautionBoxsWidth) {
    terminal.push_char(key_return);
    terminal.end_script();
    const std::string line = "ICE not found in PATH";
    show_notice(console, line);
    // The numbered box's 26 columns of text, its right border at column 29.
    EXPECT_EQ(shown().row_text(23, 1, 30), "│ " + line + std::string(26 - line.size(), ' ') + "│ ");
}

TEST_F(CautionBox, MinorPlanetMessagesNameTheFile) {
    terminal.push_char(key_return);
    terminal.push_char(key_return);
    terminal.end_script();
    // Message 32 puts a colon after the file name and message 33 the word "is"; that suffix takes
    // columns from the path when it has to be shortened.
    show_caution(console, 32, "/data/KORVALIS.MPC");
    EXPECT_EQ(shown().row_text(23, 3, 19), "/data/KORVALIS.MPC:");
    EXPECT_EQ(shown().row_text(24, 3, 15), "File not found!");
    show_caution(console, 33, "KORVALIS.MPC");
    EXPECT_EQ(shown().row_text(23, 3, 15), "KORVALIS.MPC is");
}

TEST_F(CautionBox, Message99ShowsTheFailureAndEndsAfterReturn) {
    // Coloured text is put down first, so the checks below can tell a cleared screen from one left
    // as it was.
    screen.set_colours(colour::yellow, colour::blue);
    screen.move_cursor(2, 2);
    screen.print("something");
    terminal.push_char('q');
    terminal.push_char(key_return);
    terminal.end_script();
    show_failure_box(console, 53);
    // While it waited: the error box with the label, "ERR =" and " 53".
    // After RETURN the screen is cleared in bright white on black.
    EXPECT_EQ(screen.row_text(2, 2, 9), "         ");
    EXPECT_EQ(screen.cell(2, 2).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(2, 2).background, colour::black);
    EXPECT_EQ(terminal.keys_left(), 0u);
}

TEST_F(CautionBox, Message99LinesFitTheBox) {
    const std::string line = failure_line(53);
    EXPECT_EQ(line, "KORVALIS fault: ERR = 53");
    // Taking off the 8 characters of "ERR = 53" leaves the label with its colon and blank: 24 - 8
    // = 16, the most allowed.
    EXPECT_LE(line.size() - std::string("ERR = 53").size(), 16u) << "the label is at most 16 characters";
    EXPECT_LE(failure_line(76).size(), 26u);
}

TEST_F(CautionBox, UnlistedNumberIsAnUnexpectedFailure) {
    // Set only in the handler, so the check at the end fails when show_caution returns normally
    // and no FatalExit arrives.
    bool box_seen = false;
    terminal.on_idle_read([] {});
    terminal.push_char(key_return);
    terminal.end_script();
    try {
        show_caution(console, 77);
    } catch (const FatalExit& exit) {
        box_seen = true;
        EXPECT_EQ(exit.failure_number, 77);
    }
    EXPECT_TRUE(box_seen);
}

struct CategoryCase {
    int number;
    const char* text;
};

void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.number; }

class FailureCategories : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(FailureCategories, HaveTheirTexts) { EXPECT_EQ(failure_category_text(GetParam().number), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Texts, FailureCategories,
                         ::testing::Values(CategoryCase{53, "File not found"}, CategoryCase{68, "Device unavailable"},
                                           CategoryCase{2, "Syntax error"}, CategoryCase{76, "Path not found"},
                                           CategoryCase{70, "Permission denied"}, CategoryCase{11, "Division by zero"},
                                           CategoryCase{1, "UNSPECIFIED ERROR NUMBER!"},
                                           CategoryCase{77, "UNSPECIFIED ERROR NUMBER!"}),
                         [](const auto& tested) {
                             // 1 and 77 share a text and GoogleTest rejects duplicate names, so
                             // the number has to be part of the name.
                             return testing::case_name(std::to_string(tested.param.number) + " " + tested.param.text);
                         });

TEST(CautionKinds, CautionsAreTheEightListed) {
    // Being on this list goes with the colour and caption: 13 is listed and gets brown and
    // CAUTION, 5 is not and gets red and ERROR.
    for (int number = 1; number <= 99; ++number) {
        const bool expected = number == 1 || number == 11 || number == 13 || number == 14 || number == 22 ||
                              number == 23 || number == 28 || number == 40;
        EXPECT_EQ(is_caution(number), expected) << number;
    }
}

TEST(CautionTexts, EveryListedMessageFitsTheBox) {
    int listed = 0;
    for (int number = 1; number <= 98; ++number) {
        if (!has_caution_text(number)) continue;
        ++listed;
        const CautionText text = caution_text(number, "KORVALIS.MPC");
        EXPECT_FALSE(text.line1.empty()) << number;
        EXPECT_FALSE(text.line2.empty()) << number;
        // cp437 gives one byte for each column, where UTF-8 would count a degree sign twice: the
        // declination range text is 20 columns but 22 bytes.
        EXPECT_LE(cp437(text.line1).size(), 26u) << number;
        EXPECT_LE(cp437(text.line2).size(), 26u) << number;
    }
    EXPECT_EQ(listed, 40);  // 37, and three for the sky alarm
    EXPECT_FALSE(has_caution_text(99));
}

// A catalog path longer than the box gives up its start, so its name shows
// and nothing runs over the frames beside the box; after RETURN nothing of
// it stays.
TEST_F(CautionBox, ALongCatalogPathIsShortenedFromTheLeftAndLeavesNothingBehind) {
    const std::string path = "/home/ann/.config/korvalis/deeper/still/KORVALIS.MPC";  // 51 characters
    for (const int number : {32, 33}) {
        SCOPED_TRACE(number);
        screen.set_colours(colour::yellow, colour::blue);
        for (int row = 22; row <= 25; ++row) {
            screen.move_cursor(row, 1);
            // Filling the rows with # makes a stray write beside the box visible, and also a cell
            // blanked without need.
            screen.print(std::string(80, '#'));
        }
        terminal.push_char(key_return);
        show_caution(console, number, path);
        const std::string line = shown().row_text(23, 1, 31);
        // The 26 text columns hold the shortened path and its suffix: 25 and the colon for 32, 23
        // and the three characters of " is" for 33.
        EXPECT_EQ(line, number == 32 ? "│ ...per/still/KORVALIS.MPC:│##" : "│ ...r/still/KORVALIS.MPC is│##");
        EXPECT_EQ(shown().row_text(23, 30, 51), std::string(51, '#'));
        for (int row = 22; row <= 25; ++row) {
            EXPECT_EQ(screen.row_text(row, 1, 29), std::string(29, ' ')) << row;
            EXPECT_EQ(screen.row_text(row, 30, 51), std::string(51, '#')) << row;
        }
    }
}

TEST(CautionTexts, APathThatFitsIsKeptWhole) {
    EXPECT_EQ(path_fitting("/data/KORVALIS.MPC", 25), "/data/KORVALIS.MPC");
    // The three dots count towards the limit, so 12 leaves the last 9 characters.
    EXPECT_EQ(path_fitting("/data/KORVALIS.MPC", 12), "...VALIS.MPC");
    EXPECT_EQ(path_fitting("/\xC3\xBC\xC3\xBC/x/KORVALIS.MPC", 16), ".../KORVALIS.MPC");
    // The limit counts characters and not bytes: three dots, two ü and ".MPC" make 9, though the
    // result has 11 bytes.
    EXPECT_EQ(path_fitting("/data/\xC3\xBC\xC3\xBC.MPC", 9), "...\xC3\xBC\xC3\xBC.MPC");
    for (int number : {32, 33}) {
        const CautionText text = caution_text(number, "/" + std::string(200, 'd') + "/KORVALIS.MPC");
        EXPECT_EQ(cp437(text.line1).size(), 26u) << number;
    }
}

TEST(CautionTexts, PathMessageSpeaksOfTheSlash) {
    EXPECT_EQ(caution_text(22).line1, "Check PATH; should include");
    EXPECT_EQ(caution_text(22).line2, "the slash char (/)!");
}

}  // namespace
}  // namespace korvalis
