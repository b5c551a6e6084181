/*
 * Prints a text by running the printer command as a child with the text on its standard input. The
 * call blocks until the command has ended, and its exit status decides between a normal return and
 * a thrown Failure.
 */
#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/program_search.h"

namespace korvalis {

bool LpPrinter::available() const { return program_found(command_); }

void LpPrinter::print(const std::string& text) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw_errno_failure("printer pipe");
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        throw_errno_failure("printer");
    }
    if (child == 0) {
        dup2(pipe_ends[0], STDIN_FILENO);
        close(pipe_ends[0]);
        // While the child held a write end itself, the command would never see the end of its
        // input.
        close(pipe_ends[1]);
        const int null_device = open("/dev/null", O_WRONLY);
        if (null_device >= 0) {
            dup2(null_device, STDOUT_FILENO);
            dup2(null_device, STDERR_FILENO);
        }
        execlp(command_.c_str(), command_.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_ends[0]);
    // A printer command that died early must not kill this program by SIGPIPE.
    struct sigaction ignore{}, old{};
    // With the signal ignored, a write to a closed pipe returns an error instead. This is set
    // after the fork, so the command does not inherit it.
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &old);
    std::size_t written = 0;
    bool write_failed = false;
    while (written < text.size()) {
        const ssize_t n = write(pipe_ends[1], text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            write_failed = true;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // Gives the command its end of input; waiting for it first could leave both processes waiting
    // forever.
    close(pipe_ends[1]);
    sigaction(SIGPIPE, &old, nullptr);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // Tested before write_failed, since a command that could not be run often makes the write fail
    // as well.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) throw Failure(failure::device_unavailable, "no printer command");
    if (write_failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure(failure::device_fault, "printer refused the job");
}

}  // namespace korvalis
