// KORVAMAN: the help screens of KORVALIS on a real terminal. KORVALIS starts
// it on F1 with its colour option as the only argument.
#include <clocale>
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

// A waiting key read sleeps this long between polls.
constexpr double idle_seconds = 0.02;

void print_usage() {
    std::puts("Usage: korvaman [0|1|2|3]\n"
              "\n"
              "  The help screens of KORVALIS (KORVALIS starts it with F1).\n"
              "  0  monochrome screen   2  red screen   3  green screen\n"
              "  anything else, or nothing: colour\n"
              "\n"
              "Press SPACE on the main help menu to leave.");
}

}  // namespace

int main(int argc, char** argv) {
    // The command tail as the shell passed it: the words, one blank apart.
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            print_usage();
            return 0;
        }
        if (argument == "--version") {
            std::puts("KORVAMAN Version 9117");
            return 0;
        }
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
    korvalis::SystemSleeper sleeper;
    korvalis::Console console(screen, terminal, [&sleeper] {
        if (const int signal_number = korvalis::pending_signal(); signal_number != 0)
            throw korvalis::SignalExit(signal_number);
        sleeper.sleep(idle_seconds);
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
