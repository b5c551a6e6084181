/*
 * Runs outside programs through the user's shell in a child process. The terminal is suspended
 * first and resumed only after the child has ended and the old signal actions are back. The wait
 * status then becomes a plain exit code. The fake starts nothing: it records the call, then throws
 * or returns what its fields say.
 */
#include "platform/program_runner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "console/terminal.h"
#include "platform/failure.h"
#include "platform/program_search.h"

namespace korvalis {

std::string user_shell() {
    const char* shell = std::getenv("SHELL");
    return (shell && *shell) ? shell : "/bin/sh";
}

bool ProgramRunner::finds(const std::string& program) const { return program_found(program); }

bool FakeRunner::finds(const std::string& program) const {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so "lp" stays whole while
    // "/usr/bin/lp" is cut to "lp".
    const std::string name = program.substr(program.find_last_of('/') + 1);
    return std::find(missing.begin(), missing.end(), name) == missing.end();
}

int FakeRunner::run(const std::string& command_line, const std::string& working_directory) {
    // Recorded before the throw, so a call that fails is listed too.
    calls.push_back({command_line, working_directory});
    if (fail_with != 0) throw Failure(fail_with, "fake program failure");
    return exit_status;
}

int ShellRunner::run(const std::string& command_line, const std::string& working_directory) {
    const std::string shell = user_shell();
    terminal_.suspend();
    // The child gets the keyboard's interrupt keys; this program waits them out.
    struct sigaction ignore{}, old_int{}, old_quit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);

    // Exit code 127 in wait-status form; it stays when fork fails, so the caller sees the same
    // result as for a shell that would not start.
    int status = 127 << 8;
    const pid_t child = fork();
    if (child == 0) {
        // An ignored signal stays ignored across exec, so without these resets the program could
        // not be interrupted from the keyboard.
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        if (!working_directory.empty() && chdir(working_directory.c_str()) != 0) _exit(127);
        if (command_line.empty())
            execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
        else
            execl(shell.c_str(), shell.c_str(), "-c", command_line.c_str(), static_cast<char*>(nullptr));
        // _exit leaves out the parent's exit handlers and buffered output, which the child holds
        // copies of.
        _exit(127);
    }
    if (child > 0) {
        while (waitpid(child, &status, 0) < 0) {
            if (errno != EINTR) break;
        }
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    terminal_.resume();
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // The shell's own convention for death by a signal: SIGKILL (9) gives 137.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace korvalis
