// Which terminals the program refuses before taking the screen: those it
// could only garble.
#include "console/terminal_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace korvalis {
namespace {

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
        EXPECT_EQ(terminal_unusable_reason(c.term, null_device), c.reason) << (c.term ? c.term : "(unset)");
    }
    ::close(null_device);
}

}  // namespace
}  // namespace korvalis
