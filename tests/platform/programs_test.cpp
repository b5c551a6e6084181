// Outside programs and the printer, run for real through the shell.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

#include "console/scripted_terminal.h"
#include "platform/failure.h"
#include "platform/printer.h"
#include "platform/program_runner.h"
#include "platform/program_search.h"

namespace korvalis {
namespace {

namespace fs = std::filesystem;

// A status of 3 rather than 0 proves that the child's own exit code comes back. One suspend and
// one resume belong to a single run, so the program has the terminal to itself and the console
// gets it back once.
TEST(ShellRunner, HandsTheTerminalOverAndTakesItBack) {
    ScriptedTerminal terminal;
    ShellRunner runner(terminal);
    EXPECT_EQ(runner.run("exit 3"), 3);
    EXPECT_EQ(terminal.suspends(), 1);
    EXPECT_EQ(terminal.resumes(), 1);
}

TEST(ShellRunner, AMissingProgramIsTheShellsOwnMessage) {
    ScriptedTerminal terminal;
    ShellRunner runner(terminal);
    // POSIX shells exit with 127 when a command is not found, so a missing program comes back as
    // an ordinary status and not as an exception. The redirection keeps the shell's message out of
    // the test output. The resume must happen on this path too.
    EXPECT_EQ(runner.run("no-such-program-korvalis 2>/dev/null"), 127);
    EXPECT_EQ(terminal.resumes(), 1);
}

TEST(ShellRunner, WorkingDirectoryIsTheChildsOnly) {
    ScriptedTerminal terminal;
    ShellRunner runner(terminal);
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const fs::path directory = fs::temp_directory_path() / ("korvalis-run-" + std::to_string(getpid()));
    fs::create_directories(directory);
    const fs::path before = fs::current_path();
    EXPECT_EQ(runner.run("pwd > where.txt", directory.string()), 0);
    // The working directory belongs to the whole process. A runner that changed it in the parent
    // would shift every relative path used later.
    EXPECT_EQ(fs::current_path(), before);
    std::ifstream where(directory / "where.txt");
    std::string line;
    std::getline(where, line);
    // Both sides are resolved because the temporary directory may be reached through a symbolic
    // link, and then pwd could print another spelling of the same place. canonical needs paths
    // that exist, so the removal comes last.
    EXPECT_EQ(fs::canonical(line), fs::canonical(directory));
    fs::remove_all(directory);
}

TEST(ShellRunner, UsesTheUsersShell) {
    const char* saved = std::getenv("SHELL");
    // The text is copied before setenv runs, since the pointer from getenv may not outlive a
    // change to the variable. Afterwards saved serves only as the mark that SHELL was set.
    const std::string kept = saved ? saved : "";
    setenv("SHELL", "/bin/sh", 1);
    EXPECT_EQ(user_shell(), "/bin/sh");
    unsetenv("SHELL");
    EXPECT_EQ(user_shell(), "/bin/sh");
    if (saved) setenv("SHELL", kept.c_str(), 1);
}

TEST(LpPrinter, AMissingPrinterCommandIsDeviceUnavailable) {
    LpPrinter printer("no-such-printer-command-korvalis");
    try {
        printer.print("line\r\n");
        // Reached only if print returns normally. Without it a printer that swallowed the error
        // would pass, because the check sits in the handler.
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.category(), failure::device_unavailable);
    }
}

TEST(LpPrinter, APrinterThatRefusesIsADeviceFault) {
    // The command false exists and starts but exits with 1, which sets a printer that fails apart
    // from one that is not installed.
    LpPrinter printer("false");
    try {
        printer.print("line\r\n");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.category(), failure::device_fault);
    }
}

TEST(LpPrinter, ThePrintJobReachesThePrinterCommand) {
    LpPrinter printer("cat");
    // A Linux pipe holds 65536 bytes by default, so a job of 200000 sent through one cannot go in
    // at once and has to be passed on while cat is reading.
    EXPECT_NO_THROW(printer.print(std::string(200000, 'x')));
}

TEST(FailureCategory, FollowsTheErrorOfTheSystem) {
    EXPECT_EQ(failure_category_of_errno(ENOENT), failure::file_not_found);
    EXPECT_EQ(failure_category_of_errno(EACCES), failure::permission_denied);
    EXPECT_EQ(failure_category_of_errno(ENOSPC), failure::disk_full);
    // ENOTDIR means that a leading part of the path is not a directory, so it counts as a bad
    // path, while ENOENT above counts as a missing file.
    EXPECT_EQ(failure_category_of_errno(ENOTDIR), failure::path_not_found);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// PATH as a test sets it, put back afterwards.
class PathSetting {
public:
    // The old value is copied before the change. A null value removes PATH altogether, which is
    // not the same as setting it to an empty string.
    explicit PathSetting(const char* value) {
        if (const char* old = std::getenv("PATH")) saved_ = old;
        if (value) setenv("PATH", value, 1);
        else unsetenv("PATH");
    }
    ~PathSetting() {
        if (saved_) setenv("PATH", saved_->c_str(), 1);
    }

private:
    std::optional<std::string> saved_;
};

TEST(ProgramFound, ARegularExecutableFileByPathOrAlongPath) {
    const fs::path directory = fs::temp_directory_path() / ("korvalis-found-" + std::to_string(getpid()));
    // Directories normally carry execute bits, so a check of those bits alone would take this one
    // for a program.
    fs::create_directories(directory / "KORVAFON.d");
    std::ofstream(directory / "KORVAFON") << "#!/bin/sh\n";
    fs::permissions(directory / "KORVAFON", fs::perms::owner_all);
    std::ofstream(directory / "HWTIMSET") << "#!/bin/sh\n";
    fs::permissions(directory / "HWTIMSET", fs::perms::owner_read | fs::perms::owner_write);
    const std::string d = directory.string();
    // The search has to go on past /nowhere to reach the second entry. setenv copies the text, so
    // the temporary string may end here, but the object needs a name to keep PATH in place until
    // the cases have run.
    const PathSetting path(("/nowhere:" + d).c_str());
    struct Case {
        std::string program;
        bool found;
    } cases[] = {
        {d + "/KORVAFON", true},
        {"KORVAFON", true},                      // along PATH
        {d + "/HWTIMSET", false},                // no execute bit, not even for root
        {"ICE", false},
        {d + "/KORVAFON.d", false},              // a directory is no program
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(program_found(c.program), c.found) << c.program;
    fs::remove_all(directory);
}

TEST(ProgramFound, WithoutPathTheShellsDefaultDirectoriesAreSearched) {
    const PathSetting path(nullptr);
    EXPECT_TRUE(program_found("sh"));
    EXPECT_FALSE(program_found("korvalis-no-such-program"));
}

TEST(LpPrinter, IsAvailableOnlyWhenItsCommandIsInstalled) {
    EXPECT_TRUE(LpPrinter("cat").available());
    EXPECT_FALSE(LpPrinter("korvalis-no-such-printer-command").available());
}

TEST(FakeRunner, FindsEveryProgramButThoseSaidMissing) {
    FakeRunner runner;
    // The entry is a bare name, yet it also hides the full path below, so the match goes by the
    // last part of the path.
    runner.missing = {"KORVAFON"};
    EXPECT_FALSE(runner.finds("/home/ann/sky/KORVAFON"));
    EXPECT_FALSE(runner.finds("KORVAFON"));
    EXPECT_TRUE(runner.finds("HWTIMSET"));
}

}  // namespace
}  // namespace korvalis
