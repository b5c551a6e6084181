// The curses terminal on a pseudo-terminal: what it writes when the window
// shrinks below 80 x 25 and grows back, and what an unchanged screen costs.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/curses_terminal.h"
#include "console/colours.h"
#include "console/screen.h"

namespace korvalis {
namespace {

// A pseudo-terminal whose slave side the terminal writes to; the test reads
// the master side.
class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        const int slave = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
        if (slave < 0) return;
        output_ = fdopen(slave, "w");
        input_ = fdopen(dup(slave), "r");
        resize(80, 25);
    }
    ~PseudoTerminal() {
        if (input_ != nullptr) std::fclose(input_);
        if (output_ != nullptr) std::fclose(output_);
        if (master_ >= 0) ::close(master_);
    }
    bool opened() const { return output_ != nullptr && input_ != nullptr; }
    std::FILE* output() const { return output_; }
    std::FILE* input() const { return input_; }

    void resize(int columns, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &size);
        // What the kernel sends the terminal's foreground programs.
        std::raise(SIGWINCH);
    }
    // Bytes as if typed at the terminal.
    void type(const std::string& bytes) { (void)!::write(master_, bytes.data(), bytes.size()); }
    // Everything written so far: reads until nothing more comes for a while.
    std::string take_output() {
        std::string text;
        pollfd wanted{master_, POLLIN, 0};
        while (::poll(&wanted, 1, 100) > 0 && (wanted.revents & POLLIN)) {
            char buffer[4096];
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

private:
    int master_ = -1;
    std::FILE* output_ = nullptr;
    std::FILE* input_ = nullptr;
};

// Whether the output holds an SGR sequence ("ESC [ ... m") or the character
// set reset "ESC ( B" that goes with sgr0.
bool sets_colours_or_attributes(const std::string& output) {
    for (std::size_t at = output.find('\x1b'); at != std::string::npos; at = output.find('\x1b', at + 1)) {
        if (output.compare(at, 3, "\x1b(B") == 0) return true;
        if (output.compare(at, 2, "\x1b[") != 0) continue;
        std::size_t end = at + 2;
        while (end < output.size() && (std::isdigit(static_cast<unsigned char>(output[end])) || output[end] == ';')) ++end;
        if (end < output.size() && output[end] == 'm') return true;
    }
    return false;
}

class CursesTerminalOnAPty : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.opened());
        ::setenv("TERM", "xterm-256color", 1);
        screen.move_cursor(12, 30);
        screen.print("MARKER TEXT");
    }
    PseudoTerminal pty;
    Screen screen;
};

TEST_F(CursesTerminalOnAPty, ShrinkingAsksForRoomAndGrowingBackRepaintsTheWholeScreen) {
    CursesTerminal terminal(pty.output(), pty.input());
    terminal.start();
    terminal.present(screen);
    EXPECT_NE(pty.take_output().find("MARKER TEXT"), std::string::npos);
    EXPECT_TRUE(terminal.large_enough());

    pty.resize(60, 20);
    terminal.present(screen);
    const std::string small = pty.take_output();
    EXPECT_NE(small.find("Please enlarge the terminal to 80 x 25 (it is 60 x 20)"), std::string::npos) << small;
    EXPECT_EQ(small.find("MARKER"), std::string::npos);
    EXPECT_FALSE(terminal.large_enough());
    // While it stays small the request is not written again on every present.
    terminal.present(screen);
    EXPECT_EQ(pty.take_output().find("Please enlarge"), std::string::npos);

    pty.resize(80, 25);
    terminal.present(screen);
    EXPECT_NE(pty.take_output().find("MARKER TEXT"), std::string::npos);
    EXPECT_TRUE(terminal.large_enough());
    terminal.stop();
}

// A key read until one comes (or a second has passed).
Key key_within_a_second(CursesTerminal& terminal) {
    for (int tries = 0; tries < 100; ++tries) {
        const Key key = terminal.read_key();
        if (!key.none()) return key;
        ::usleep(10000);
    }
    return {};
}

// While the request to enlarge shows, the screen the keys would act on is
// not seen: every key but ESC is dropped; at 80 x 25 they count again.
TEST_F(CursesTerminalOnAPty, WhileTooSmallOnlyEscGetsThrough) {
    CursesTerminal terminal(pty.output(), pty.input());
    terminal.start();
    pty.resize(30, 8);
    terminal.present(screen);
    const std::string small = pty.take_output();
    EXPECT_NE(small.find("Please enlarge the"), std::string::npos) << small;
    EXPECT_NE(small.find("(it is 30 x 8)"), std::string::npos) << small;
    pty.type("3");
    EXPECT_TRUE(key_within_a_second(terminal).none());
    pty.type("\x1b[13~");  // F3
    EXPECT_TRUE(key_within_a_second(terminal).none());
    pty.type("\x1b");
    EXPECT_TRUE(key_within_a_second(terminal).is(key_escape));
    pty.resize(80, 25);
    terminal.present(screen);
    pty.type("3");
    EXPECT_TRUE(key_within_a_second(terminal).is('3'));
    terminal.stop();
}

TEST_F(CursesTerminalOnAPty, AnUnchangedScreenWritesNothingAndOneChangedCellLittle) {
    CursesTerminal terminal(pty.output(), pty.input());
    terminal.start();
    terminal.present(screen);
    pty.take_output();
    terminal.present(screen);
    EXPECT_EQ(pty.take_output().size(), 0u);
    screen.move_cursor(12, 30);
    screen.print("N");
    terminal.present(screen);
    const std::string changed = pty.take_output();
    EXPECT_NE(changed.find('N'), std::string::npos);
    EXPECT_LT(changed.size(), 40u) << "a one-cell change rewrote more than its cell";
    terminal.stop();
}

TEST_F(CursesTerminalOnAPty, ASecondThatChangesOnlyDigitsSetsNoColoursAgain) {
    CursesTerminal terminal(pty.output(), pty.input());
    terminal.start();
    screen.set_colours(colour::yellow, colour::blue);
    screen.move_cursor(10, 63);
    screen.print("12:00:00");
    terminal.present(screen);
    // The first change after the whole screen sets its colours once.
    screen.move_cursor(10, 70);
    screen.print("9");
    terminal.present(screen);
    pty.take_output();
    for (const char* second : {"1", "2", "3"}) {
        screen.move_cursor(10, 70);
        screen.print(second);
        terminal.present(screen);
        const std::string changed = pty.take_output();
        EXPECT_NE(changed.find(second), std::string::npos);
        EXPECT_FALSE(sets_colours_or_attributes(changed)) << changed.substr(1);
        EXPECT_LT(changed.size(), 12u) << changed.substr(1);
    }
    terminal.stop();
}

TEST_F(CursesTerminalOnAPty, AMovedCursorAloneIsStillShown) {
    CursesTerminal terminal(pty.output(), pty.input());
    terminal.start();
    screen.show_cursor();
    terminal.present(screen);
    pty.take_output();
    screen.move_cursor(20, 10);  // the cells stay as they were
    terminal.present(screen);
    // xterm's cursor address, row and column from 1.
    EXPECT_NE(pty.take_output().find("\x1b[20;10H"), std::string::npos);
    terminal.stop();
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// Braille patterns and picture signs go out as their Unicode characters; a
// full-screen grid fills a larger window, costs nothing when unchanged, and
// the Screen after it is drawn whole again.
TEST_F(CursesTerminalOnAPty, PictureCellsAndAFullScreenGrid) {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    CursesTerminal terminal(pty.output(), pty.input());
    terminal.start();
    EXPECT_TRUE(terminal.shows_braille());
    screen.put_glyph(5, 5, 0xFF, glyphs_braille);
    screen.put_glyph(5, 6, 0, glyphs_sign);
    terminal.present(screen);
    const std::string first = pty.take_output();
    EXPECT_NE(first.find("\u28ff\u2295"), std::string::npos);
    EXPECT_EQ(terminal.size(), (TerminalSize{25, 80}));

    pty.resize(120, 40);
    EXPECT_EQ(terminal.size(), (TerminalSize{40, 120}));
    CellGrid grid(40, 120);
    for (int column = 1; column <= 12; ++column) grid.set(40, column, Cell{static_cast<std::uint8_t>("BOTTOM RIGHT"[column - 1]), 7, 0});
    grid.set(1, 120, Cell{0x01, 7, 0, glyphs_braille});
    terminal.present_grid(grid);
    const std::string shown = pty.take_output();
    EXPECT_NE(shown.find("BOTTOM RIGHT"), std::string::npos);
    EXPECT_NE(shown.find("\u2801"), std::string::npos);
    EXPECT_EQ(shown.find("MARKER"), std::string::npos);
    terminal.present_grid(grid);
    EXPECT_EQ(pty.take_output().size(), 0u);

    terminal.present(screen);
    EXPECT_NE(pty.take_output().find("MARKER TEXT"), std::string::npos);
    terminal.stop();
    ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace korvalis
