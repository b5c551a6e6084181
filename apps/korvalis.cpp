// KORVALIS: the astronomical clock on a real terminal.
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "core/app.h"
#include "core/signals.h"
#include "platform/platform.h"
#include "platform/player_sound.h"
#include "platform/system_leap_seconds.h"
#include "timekeeping/leap_second_table.h"

namespace {

void print_usage() {
    std::puts("Usage: korvalis [DIR] [/M|/R|/G]\n"
              "\n"
              "  DIR   directory of KORVALIS.INI, KORVALIS.CC1, KORVALIS.MPC and KORVALIS.CTY\n"
              "        (default: the current directory)\n"
              "  /M    monochrome screen   /R  red screen   /G  green screen\n"
              "        (any case; -m, -r and -g work too)\n"
              "  --help     this text\n"
              "  --version  the version\n"
              "\n"
              "Press F1 in the program for help, ESC to quit.");
}

std::string executable_directory() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    std::string text(path, static_cast<std::size_t>(length));
    const auto slash = text.rfind('/');
    return slash == std::string::npos ? std::string{} : text.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const auto& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            print_usage();
            return 0;
        }
        if (argument == "--version") {
            std::puts("KORVALIS Version 9117");
            return 0;
        }
    }
    std::setlocale(LC_ALL, "");
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("korvalis: needs a terminal\n", stderr);
        return 2;
    }

    korvalis::install_signal_handlers();
    korvalis::CursesTerminal terminal;
    korvalis::Screen screen;
    korvalis::SystemClock clock;
    korvalis::SystemSleeper sleeper;
    korvalis::ShellRunner runner(terminal);
    // The alarm tune through a sound player when the machine has one, else the bell.
    korvalis::PlayerSound sound([&terminal] { terminal.bell(); }, std::make_unique<korvalis::SystemPlayerLauncher>());
    korvalis::LpPrinter printer;
    korvalis::SystemTimeZones zones;
    korvalis::Platform platform{clock, sleeper, runner, sound, printer, zones};
    korvalis::ProgramState state;
    // New leap seconds arrive with the system's tzdata; a missing or damaged
    // list leaves the built-in table, without a word.
    const std::optional<std::string> leap_list = korvalis::read_leap_seconds_list(korvalis::system_leap_seconds_path());
    state.leap_seconds = korvalis::choose_leap_second_table(
        leap_list ? std::optional<std::string_view>(*leap_list) : std::nullopt);
    korvalis::App* running = nullptr;
    korvalis::Console console(screen, terminal, [&running] {
        if (running != nullptr) running->idle();
    });
    korvalis::App app(console, platform, state);
    running = &app;
    app.set_executable_directory(executable_directory());

    int status = 0;
    try {
        terminal.start();
        status = app.run(arguments);
    } catch (const std::exception& error) {
        sound.stop();
        terminal.stop();
        std::fprintf(stderr, "korvalis: %s\n", error.what());
        return 1;
    }
    sound.stop();
    terminal.stop();
    for (const auto& line : app.farewell_lines()) std::puts(line.c_str());
    return status;
}
