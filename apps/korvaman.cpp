// KORVAMAN: the help screens of KORVALIS on a real terminal. KORVALIS starts
// it on F1 with its colour option as the only argument.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <unistd.h>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "core/signals.h"
#include "help/help_viewer.h"
#include "platform/sleeper.h"

namespace {

// Nothing on the help screens changes by itself: a waiting key read sleeps
// until a key or a signal comes.
constexpr double idle_seconds = 60.0;

void act_on_pending_signal() {
    if (const int signal_number = korvalis::pending_signal(); signal_number != 0)
        throw korvalis::SignalExit(signal_number);
}

constexpr const char* usage_text =
    "Usage: korvaman [0|1|2|3]\n"
    "       korvaman --help | --version\n"
    "\n"
    "  The help screens of KORVALIS (KORVALIS starts it with F1).\n"
    "  0  monochrome screen   2  red screen   3  green screen\n"
    "  anything else, or nothing: colour\n"
    "  --help     this text      --version  the program's version\n"
    "\n"
    "Press SPACE on the main help menu to leave.\n";

// Text for standard output that must arrive whole: a full disk or a closed
// pipe is a failure.
int write_stdout(const char* text) {
    std::fputs(text, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("korvaman: cannot write the output\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The command tail as the shell passed it: the words, one blank apart.
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return write_stdout(usage_text);
        if (argument == "--version") return write_stdout("KORVAMAN Version 9117\n");
        if (i > 1) tail += ' ';
        tail += argument;
    }
    std::setlocale(LC_ALL, "");
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("korvaman: needs a terminal\n", stderr);
        return 2;
    }

    korvalis::install_signal_handlers();
    korvalis::CursesTerminal terminal;
    korvalis::Screen screen;
    korvalis::SystemSleeper sleeper(STDIN_FILENO);
    korvalis::Console console(screen, terminal, [&sleeper] {
        act_on_pending_signal();
        // A terminal that is gone ends the viewer as its hang-up would.
        if (sleeper.wait_for_input(idle_seconds) == korvalis::WaitResult::input_closed)
            throw korvalis::SignalExit(SIGHUP);
        act_on_pending_signal();
    });

    int status = 0;
    try {
        terminal.start();
        status = korvalis::run_help_viewer(console, tail);
    } catch (const korvalis::SignalExit& signal) {
        terminal.stop();
        return 128 + signal.number;
    } catch (const std::exception& error) {
        terminal.stop();
        std::fprintf(stderr, "korvaman: %s\n", error.what());
        return 1;
    }
    terminal.stop();
    return status;
}
