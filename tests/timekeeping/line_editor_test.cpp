// Key-by-key entry: what is echoed where, and what the line becomes.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "timekeeping/line_editor.h"
#include "timekeeping/entry_console.h"

namespace korvalis {
namespace {

// Each test starts with the cursor on the first cell of a 15-character old value at row 10, column
// 20, as when a field is about to be typed over. The keys are scripted in full before edit_line is
// called, and the screen is examined afterwards.
class LineEditor : public ::testing::Test {
protected:
    void SetUp() override {
        screen().move_cursor(10, 20);
        screen().print("OLD VALUE HERE!");
        // Printing moved the cursor to the end of the old value; the entry has to start on its
        // first cell.
        screen().move_cursor(10, 20);
        screen().set_colours(colour::yellow, colour::blue);
    }
    Screen& screen() { return io.screen; }
    testing::EntryConsole io;
};

TEST_F(LineEditor, TheFirstKeyClearsTheOldFieldAndTheTextIsEchoed) {
    io.type_line("12");
    EXPECT_EQ(edit_line(io.console, 15), "12");
    // Sixteen cells: the two typed ones, the rest of the 15-cell field, now blank, and one beyond
    // it.
    EXPECT_EQ(screen().row_text(10, 20, 16), "12              ");
    EXPECT_EQ(screen().cell(10, 20).foreground, colour::yellow);
    EXPECT_EQ(screen().cell(10, 20).background, colour::blue);
}

TEST_F(LineEditor, WidthZeroLeavesTheRestOfTheRowAlone) {
    io.type_line("ab");
    // With width 0 nothing is cleared: the echo overwrites O and L, and the old text goes on from
    // D.
    EXPECT_EQ(edit_line(io.console, 0), "ab");
    EXPECT_EQ(screen().row_text(10, 20, 15), "abD VALUE HERE!");
}

TEST_F(LineEditor, ReturnAloneGivesAnEmptyLineAndKeepsTheOldField) {
    // type_line ends its text with Return, so an empty text is Return alone. As the first key it
    // leaves the field uncleared, so the user still sees the value being kept.
    io.type_line("");
    EXPECT_EQ(edit_line(io.console, 15), "");
    EXPECT_EQ(screen().row_text(10, 20, 15), "OLD VALUE HERE!");
}

TEST_F(LineEditor, BackspaceDropsTheLastCharacterAndBlanksItsCell) {
    io.terminal.push_text("123");
    io.terminal.push_char(key_backspace);
    io.terminal.push_char('9');
    io.type_line("");
    EXPECT_EQ(edit_line(io.console, 15), "129");
    EXPECT_EQ(screen().row_text(10, 20, 4), "129 ");
    // Three characters remain after the correction, so the cursor stands at 20 + 3.
    EXPECT_EQ(screen().cursor_column(), 23);
}

TEST_F(LineEditor, BackspaceOnAnEmptyLineChangesNothing) {
    io.terminal.push_char(key_backspace);
    io.terminal.push_char(key_backspace);
    io.type_line("7");
    EXPECT_EQ(edit_line(io.console, 0), "7");
    // The reading starts two columns left of the entry, to show that the backspaces did not step
    // back over its start. The 7 lands in column 20 and the old L in column 21 survives, because
    // width 0 clears nothing.
    EXPECT_EQ(screen().row_text(10, 18, 4), "  7L");
    EXPECT_EQ(screen().cursor_column(), 21);
}

TEST_F(LineEditor, FunctionKeysArrowsEscapeAndControlCharactersAreIgnored) {
    io.terminal.push_char('1');
    io.terminal.push_scan(scan::f3);
    io.terminal.push_scan(scan::left);
    io.terminal.push_char(key_escape);
    io.terminal.push_char(9);
    // The blank before the 2 is a character like the others and stays in the line.
    io.type_line(" 2");
    EXPECT_EQ(edit_line(io.console, 15), "1 2");
}

TEST_F(LineEditor, AnIgnoredFirstKeyStillClearsTheOldField) {
    // The arrow adds nothing to the line but still counts as the first key, so the field is
    // cleared; only a Return in first place spares it.
    io.terminal.push_scan(scan::up);
    io.type_line("");
    EXPECT_EQ(edit_line(io.console, 15), "");
    EXPECT_EQ(screen().row_text(10, 20, 15), std::string(15, ' '));
}

TEST_F(LineEditor, ALongLineIsKeptWholeWhileTheEchoStopsAtTheRightEdge) {
    // Columns 70 to 80 leave 11 cells for 32 typed characters. In the bottom row, an echo that
    // wrapped would scroll the screen.
    screen().move_cursor(25, 70);
    const std::string typed(30, 'x');
    io.type_line(typed + "yz");
    EXPECT_EQ(edit_line(io.console, 40), typed + "yz");
    EXPECT_EQ(screen().row_text(25, 70, 11), std::string(11, 'x'));
    EXPECT_EQ(screen().cursor_row(), 25);
    EXPECT_EQ(screen().cursor_column(), 80);
    // A scroll would have carried the echoed row up into row 24, so that row must still be blank.
    EXPECT_EQ(screen().row_text(24, 1, 80), std::string(80, ' '));
}

TEST_F(LineEditor, ALongLineInTheDisplayWindowLeavesTheClockPanelAlone) {
    // The F3 prompt's place: the clock panel's GMST and LMST boxes share row 15.
    screen().move_cursor(15, 3);
    // The prompt is 30 cells long and starts in column 3, so the answer begins in column 33.
    screen().print("Enter TIME (RETURN to skip):  ");
    const std::string panel = screen().row_text(15, 50, 31);
    const std::string typed(60, '7');
    io.type_line(typed);
    EXPECT_EQ(edit_line(io.console, 0), typed);
    // Here the echo ends at column 49, not at the screen's edge: 33 to 49 is 17 cells, and the
    // cursor waits on the last of them. The line itself still keeps all 60 characters.
    EXPECT_EQ(screen().row_text(15, 33, 17), std::string(17, '7'));
    EXPECT_EQ(screen().row_text(15, 50, 31), panel);
    EXPECT_EQ(screen().cursor_column(), 49);
}

TEST_F(LineEditor, BackspacePastTheEdgeUncoversTheEchoAgain) {
    screen().move_cursor(3, 78);
    io.terminal.push_text("abcde");
    // Only a, b and c fit in columns 78 to 80. The first two backspaces drop the unseen e and d
    // and leave the screen as it is; the third drops c and blanks column 80.
    for (int i = 0; i < 3; ++i) io.terminal.push_char(key_backspace);
    io.type_line("");
    EXPECT_EQ(edit_line(io.console, 0), "ab");
    EXPECT_EQ(screen().row_text(3, 78, 3), "ab ");
    EXPECT_EQ(screen().cursor_column(), 80);
}

}  // namespace
}  // namespace korvalis
