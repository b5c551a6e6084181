// Which terminals the program refuses before taking the screen: those it
// could only garble.
#include "console/terminal_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvalis {
namespace {

// The names are looked up in the terminfo database of the machine running the test, so dumb, xterm
// and vt100 must be installed there. The null device serves as the output descriptor, which lets
// the test run without a real terminal.
TEST(TerminalCheck, RefusesNoTypeAnUnknownTypeAndTerminalsWithoutCursorAddressing) {
    const int null_device = ::open("/dev/null", O_WRONLY);
    ASSERT_GE(null_device, 0);
    struct Case {
        const char* term;
        std::string reason;  // empty: usable
    } cases[] = {
        {nullptr, "TERM is not set"},
        {"", "TERM is not set"},
        {"dumb", "the terminal 'dumb' cannot move the cursor to draw a full screen"},
        {"no-such-terminal-type", "no terminfo description of the terminal 'no-such-terminal-type'"},
        {"xterm", ""},
        {"vt100", ""},
    };
    for (const Case& c : cases) {
        // Streaming a null char pointer is undefined, so the unset case is given a printable
        // label.
        EXPECT_EQ(terminal_unusable_reason(c.term, null_device), c.reason) << (c.term ? c.term : "(unset)");
    }
    ::close(null_device);
}

// The request to enlarge, whole at every size down to 20 x 5, broken
// between words.
TEST(EnlargeMessage, FitsEverySizeDownToTwentyByFive) {
    using Lines = std::vector<std::string>;
    // A line may fill the width exactly: "Please enlarge the terminal to" is 30 characters and
    // stays whole at 30 columns, while at 40 the first line stops at 38 because " (it" would make
    // 42.
    struct Case {
        int columns, rows;
        Lines lines;
    } cases[] = {
        {79, 25, {"Please enlarge the terminal to 80 x 25 (it is 79 x 25)"}},
        {40, 12, {"Please enlarge the terminal to 80 x 25", "(it is 40 x 12)"}},
        {30, 8, {"Please enlarge the terminal to", "80 x 25 (it is 30 x 8)"}},
        {20, 5, {"Please enlarge the", "terminal to 80 x 25", "(it is 20 x 5)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(enlarge_message_lines(c.columns, c.rows), c.lines) << c.columns;
    // Joining the lines with single spaces must give back the full sentence, which proves that no
    // word was lost, split or repeated at a break.
    for (int columns = 20; columns < 80; ++columns) {
        for (int rows = 5; rows <= 25; ++rows) {
            const Lines lines = enlarge_message_lines(columns, rows);
            EXPECT_LE(lines.size(), static_cast<std::size_t>(rows));
            std::string joined;
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
                joined += (joined.empty() ? "" : " ") + line;
            }
            EXPECT_EQ(joined, "Please enlarge the terminal to 80 x 25 (it is " + std::to_string(columns) + " x " +
                                  std::to_string(rows) + ")");
        }
    }
    // Smaller still: what fits, never wider than the terminal.
    for (const std::string& line : enlarge_message_lines(8, 2)) EXPECT_LE(line.size(), 8u);
    // The whole message cannot fit in 8 x 2, but both rows are still used.
    EXPECT_EQ(enlarge_message_lines(8, 2).size(), 2u);
}

}  // namespace
}  // namespace korvalis
