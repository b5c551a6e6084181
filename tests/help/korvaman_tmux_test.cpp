// End to end: the real programs in a detached tmux session of 80 x 25, on a
// tmux server of this test's own, in a scratch directory.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The longest a single wait may take, not a fixed delay: a wait ends as soon as its condition
// holds.
constexpr auto patience = 15s;

// Makes one shell word of the text. A single quote cannot stand inside single quotes, so each one
// closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Collects standard output until the command closes it. The exit status is dropped, and a pipe
// that cannot be opened gives an empty string.
std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

// Polls the condition with a pause of 50 ms between tries. The steady clock keeps a change of the
// system time from stretching or cutting the wait.
template <typename Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Owns a tmux server and a scratch directory, both named after the process id so that test
// processes running side by side keep apart. Two objects in one process would share both names, so
// only one may be alive at a time.
class TmuxSession {
public:
    explicit TmuxSession(const std::string& command) {
        directory_ = fs::temp_directory_path() / ("korvaman-e2e-" + std::to_string(getpid()));
        fs::create_directories(directory_);
        tmux_ = "tmux -L korvaman-e2e-" + std::to_string(getpid()) + " ";
        // The command passes through two shells, hence the nested quoting: the outer layer is for
        // std::system, the inner one for the shell tmux starts. HOME and XDG_CONFIG_HOME point
        // into the scratch directory, which keeps the user's own settings out of the test.
        started_ = std::system((tmux_ + "new-session -d -s e2e -x 80 -y 25 -c " + quoted(directory_.string()) + " " +
                                quoted("TERM=xterm-256color HOME=" + quoted(directory_.string()) + " XDG_CONFIG_HOME=" +
                                       quoted((directory_ / "config").string()) + " " + command) + " 2>/dev/null")
                                   .c_str()) == 0;
        // Keeps the pane after its program ends. Without it the session would close, and neither
        // pane_dead nor the final screen could be read.
        if (started_) std::system((tmux_ + "set-option -t e2e remain-on-exit on >/dev/null 2>&1").c_str());
    }
    ~TmuxSession() {
        // The server goes first, because a program still running in the pane could use the
        // directory. The error code overload keeps remove_all from throwing out of a destructor.
        std::system((tmux_ + "kill-server >/dev/null 2>&1").c_str());
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    bool started() const { return started_; }
    // The keys are not quoted, so "F10 Enter" reaches tmux as two key names and not as one text.
    void send(const std::string& keys) { std::system((tmux_ + "send-keys -t e2e " + keys + " >/dev/null 2>&1").c_str()); }
    std::string pane() { return output_of(tmux_ + "capture-pane -p -t e2e 2>/dev/null"); }
    bool program_ended() { return output_of(tmux_ + "display-message -p -t e2e '#{pane_dead}' 2>/dev/null") == "1\n"; }

    // Waits until the pane shows the text (or, with present false, no longer does).
    bool wait_for(const std::string& text, bool present = true) {
        return eventually([&] { return (pane().find(text) != std::string::npos) == present; });
    }
    bool wait_for_end() {
        return eventually([&] { return program_ended(); });
    }

private:
    fs::path directory_;
    std::string tmux_;
    bool started_ = false;
};

// The help menu's F4 screen, and back to the menu with the marker on line 5.
void visit_f4_screen(TmuxSession& tmux) {
    tmux.send("F4");
    ASSERT_TRUE(tmux.wait_for("F4   Toggles clocks ON/OFF")) << tmux.pane();
    EXPECT_NE(tmux.pane().find("Press any key to return to main HELP menu"), std::string::npos);
    tmux.send("x");
    ASSERT_TRUE(tmux.wait_for("►F5  Set New TARGET")) << tmux.pane();
}

std::string program(const std::string& name) { return std::string(KORVALIS_BINARY_DIR) + "/" + name; }

bool can_run(const std::string& name) {
    return std::system("command -v tmux >/dev/null 2>&1") == 0 && access(program(name).c_str(), X_OK) == 0;
}

TEST(KorvamanInTmux, MenuScreenAndChainThenSpaceEnds) {
    if (!can_run("korvaman")) GTEST_SKIP() << "tmux or korvaman missing";
    TmuxSession tmux(program("korvaman") + " 3");
    ASSERT_TRUE(tmux.started());
    ASSERT_TRUE(tmux.wait_for("KORVALIS HELP  (Use Fn or ↑↓+RETURN)")) << tmux.pane();
    EXPECT_NE(tmux.pane().find("►F1  Display KORVALIS Program Information"), std::string::npos) << tmux.pane();

    visit_f4_screen(tmux);
    // An ASSERT inside visit_f4_screen returns only from that helper, so the test has to ask
    // whether it failed before going on.
    if (::testing::Test::HasFatalFailure()) return;

    // F10 opens the first screen of the chain and Enter moves on at once, so the text waited for
    // is that of the second screen.
    tmux.send("F10 Enter");
    ASSERT_TRUE(tmux.wait_for("F10  KORVALIS Navigation Calculations")) << tmux.pane();
    tmux.send("Space");
    ASSERT_TRUE(tmux.wait_for("►F1  Display")) << tmux.pane();

    // The SPACE before this one only led back to the menu; pressed on the menu, it ends the
    // program.
    tmux.send("Space");
    ASSERT_TRUE(tmux.wait_for_end()) << tmux.pane();
    EXPECT_EQ(tmux.pane().find("KORVALIS"), std::string::npos) << "the screen is left cleared\n" << tmux.pane();
}

TEST(KorvamanInTmux, F1InKorvalisOpensTheHelpAndSpaceReturns) {
    if (!can_run("korvalis") || !can_run("korvaman")) GTEST_SKIP() << "tmux or the programs missing";
    TmuxSession tmux(program("korvalis"));
    ASSERT_TRUE(tmux.started());
    ASSERT_TRUE(tmux.wait_for("F1=HELP")) << tmux.pane();

    tmux.send("F1");
    ASSERT_TRUE(tmux.wait_for("KORVALIS HELP  (Use Fn or ↑↓+RETURN)")) << tmux.pane();
    visit_f4_screen(tmux);
    if (::testing::Test::HasFatalFailure()) return;
    tmux.send("Space");
    // The help title has to disappear before the main screen is looked for, so the two waits
    // follow the order in which the screens change.
    ASSERT_TRUE(tmux.wait_for("KORVALIS HELP", false)) << tmux.pane();
    ASSERT_TRUE(tmux.wait_for("F1=HELP")) << "KORVALIS redraws its screen\n" << tmux.pane();

    tmux.send("Escape");
    EXPECT_TRUE(tmux.wait_for_end()) << tmux.pane();
}

}  // namespace
