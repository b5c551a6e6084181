// KORVALIS: the astronomical clock on a real terminal.
#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "commands/command_options.h"
#include "commands/command_session.h"
#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/terminal_check.h"
#include "core/app.h"
#include "core/command_tail.h"
#include "core/signals.h"
#include "platform/file_storage.h"
#include "platform/platform.h"
#include "platform/player_sound.h"
#include "platform/system_leap_seconds.h"
#include "timekeeping/leap_second_table.h"

namespace {

// Turns a command line into one of three results: a text or refusal printed at once, one table on
// standard output, or the full-screen program on a curses terminal. The one-shot parser sees the
// arguments first, and the interactive check runs when it finds no one-shot command. Both ways of
// running take the leap seconds and the program's folders from the same helpers. In the
// interactive run every object is built before the terminal starts, and the terminal is stopped
// before any closing message is printed.
constexpr const char* usage_text =
    "Usage: korvalis [DIR] [/M|/R|/G]\n"
    "       korvalis [DIR] --now | --sun | --ephemeris TARGET\n"
    "                | --calendar [YEAR [MONTH]] [OPTIONS]\n"
    "\n"
    "  DIR   keep every file of the program in this directory: KORVALIS.INI, the\n"
    "        city file KORVALIS.CTY, the catalogs KORVALIS.CC1 and KORVALIS.MPC,\n"
    "        and the ephemeris file KORVALIS.EPH\n"
    "  /M    monochrome screen   /R  red screen   /G  green screen\n"
    "        (any case; -m, -r and -g work too)\n"
    "  -h, --help  this text\n"
    "  --version   the version\n";

// Kept apart from usage_text because a refused interactive command line prints usage_text alone,
// while help prints usage_text, the one-shot help and then this. The leading newline sets it off
// from the text before it.
constexpr const char* files_text =
    "\n"
    "Files (without DIR):\n"
    "  $XDG_CONFIG_HOME/korvalis/KORVALIS.INI  the settings (default\n"
    "        ~/.config/korvalis/; without HOME, the home of the password database)\n"
    "  KORVALIS.CTY, KORVALIS.CC1, KORVALIS.MPC  looked for in that directory, then\n"
    "        beside the program, then in <prefix>/share/korvalis/; cities you append\n"
    "        go to the copy in the configuration directory\n"
    "  KORVALIS.EPH  the ephemeris file, in the directory the program was started in\n"
    "\n"
    "Environment:\n"
    "  TERM             the terminal type (must move the cursor; not dumb)\n"
    "  TZ               with no settings file, the zone that picks the first place\n"
    "  XDG_CONFIG_HOME  the configuration folder (default ~/.config)\n"
    "  HOME             the user's home folder (unset: the password database's)\n"
    "  SHELL            the shell F9 starts and commands run in (default /bin/sh)\n"
    "  ESCDELAY         milliseconds to wait for the rest of a key after ESC\n"
    "\n"
    "Exit status: 0 after ESC; 2 for a wrong command line or an unusable terminal;\n"
    "128 + the signal number after SIGINT, SIGTERM or SIGHUP (the settings are\n"
    "saved); 1 after a fatal error or when the settings could not be saved.\n"
    "\n"
    "Press F1 in the program for help, ESC to quit. See also korvalis(1).\n";

// An unset variable and one set to nothing both come back as an empty string. The null check is
// needed because a std::string must not be built from a null pointer.
std::string environment_value(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string{} : std::string(value);
}

std::string executable_directory() {
    char path[4096];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // A failed readlink gives -1; the empty result then means that the directory is unknown.
    if (length <= 0) return {};
    std::string text(path, static_cast<std::size_t>(length));
    const auto slash = text.rfind('/');
    // For /usr/bin/korvalis the last slash is at index 8, so the result is /usr/bin, without a
    // trailing slash.
    return slash == std::string::npos ? std::string{} : text.substr(0, slash);
}

// The leap seconds of the system's tzdata when its list is whole (its "#h"
// hash holds) and reads soundly, else the built-in table; `note` says why a
// list that is there was not used, for the one line that tells the user.
korvalis::LeapSecondTable leap_second_table(std::string& note) {
    const std::string path = korvalis::system_leap_seconds_path();
    const std::optional<std::string> leap_list = korvalis::read_leap_seconds_list(path);
    // A missing list leaves the note untouched, so the user hears about a list only when one was
    // read and its hash failed.
    if (leap_list && !korvalis::leap_seconds_list_hash_holds(*leap_list))
        note = path + " fails its #h hash and is not used; the built-in leap seconds (to 2017) are";
    // The list is handed over even when its hash failed: the check above only words the note, and
    // the choice of table is made in this call.
    return korvalis::choose_leap_second_table(leap_list ? std::optional<std::string_view>(*leap_list) : std::nullopt);
}

// Text for standard output that must arrive whole: a full disk or a closed
// pipe is a failure, as it is for the one-shot tables.
int write_stdout(std::initializer_list<const char*> texts) {
    for (const char* text : texts) std::fputs(text, stdout);
    // The results of fputs are ignored because a write error stays recorded in the stream. The
    // flush forces buffered text out, so a full disk shows here and not after the exit status is
    // settled.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("korvalis: cannot write the output\n", stderr);
        return 1;
    }
    return 0;
}

// One command for a script: its table on standard output, no terminal.
int run_one_shot(const korvalis::OneShotRequest& request) {
    // Must come before the first output on std::cout. From then on cout and stdout have separate
    // buffers and no common order, so the table goes through cout alone and messages go to stderr.
    std::ios::sync_with_stdio(false);
    try {
        korvalis::SystemTimeZones zones;
        const korvalis::SystemClock clock;
        korvalis::CommandSession session(zones, clock.now(),
                                         {executable_directory(), environment_value("XDG_CONFIG_HOME"),
                                          korvalis::home_folder(std::getenv("HOME"))});
        std::string leap_note;
        session.app().state().leap_seconds = leap_second_table(leap_note);
        // Notes and warnings go to stderr, so a script that reads standard output gets the table
        // alone.
        if (!leap_note.empty()) std::fprintf(stderr, "korvalis: %s\n", leap_note.c_str());
        korvalis::CommandOutcome outcome = session.prepare(request);
        // A site found among the towns of the world is named, on stderr.
        if (outcome.status == 0 && !outcome.message.empty()) std::fprintf(stderr, "korvalis: %s\n", outcome.message.c_str());
        if (!session.warning().empty()) std::fprintf(stderr, "korvalis: %s\n", session.warning().c_str());
        // A failed prepare skips the command and keeps its own status and message, which the
        // common report below prints.
        if (outcome.status == 0) outcome = korvalis::run_one_shot_mode(session.app(), request, std::cout);
        // Flushed before the stream is tested, since a failed write may show only when the buffer
        // is emptied.
        std::cout.flush();
        if (outcome.status == 0 && !std::cout) {
            std::fputs("korvalis: cannot write the output\n", stderr);
            return 1;
        }
        if (outcome.status != 0) {
            std::fprintf(stderr, "korvalis: %s\n", outcome.message.c_str());
            // Status 2 stands for a wrong command line, so the usage follows the message; other
            // failures print the message alone.
            if (outcome.status == 2) std::fputs(korvalis::one_shot_usage_text, stderr);
        }
        return outcome.status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvalis: %s\n", error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const korvalis::OneShotParse one_shot = korvalis::parse_one_shot_options(arguments);
    switch (one_shot.outcome) {
        case korvalis::OneShotParse::Outcome::run: return run_one_shot(one_shot.request);
        case korvalis::OneShotParse::Outcome::help:
            return write_stdout({usage_text, korvalis::one_shot_help_text, files_text});
        case korvalis::OneShotParse::Outcome::refuse:
            std::fprintf(stderr, "korvalis: %s\n", one_shot.message.c_str());
            std::fputs(korvalis::one_shot_usage_text, stderr);
            return 2;
        case korvalis::OneShotParse::Outcome::not_one_shot: break;
    }
    // Checked before the terminal is touched, so a refusal is plain text on stderr. The same words
    // go to app.run later.
    const korvalis::CommandCheck check = korvalis::check_command_line(arguments);
    switch (check.request) {
        case korvalis::CommandRequest::help:
            return write_stdout({usage_text, korvalis::one_shot_help_text, files_text});
        case korvalis::CommandRequest::version:
            return write_stdout({"KORVALIS Version 9117\n"});
        case korvalis::CommandRequest::refuse:
            std::fprintf(stderr, "korvalis: %s\n", check.message.c_str());
            std::fputs(usage_text, stderr);
            return 2;
        case korvalis::CommandRequest::run:
            break;
    }
    // Needed before curses starts, which takes its character handling from the locale. One-shot
    // commands have returned before this call.
    std::setlocale(LC_ALL, "");
    // Keys come from standard input and the screen goes to standard output, so redirecting either
    // one, as in korvalis | less, ends with status 2.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("korvalis: needs a terminal\n", stderr);
        return 2;
    }
    if (const std::string reason = korvalis::terminal_unusable_reason(std::getenv("TERM"), STDOUT_FILENO);
        !reason.empty()) {
        std::fprintf(stderr, "korvalis: %s; set TERM to your terminal's type (for example xterm-256color)\n",
                     reason.c_str());
        return 2;
    }

    // Installed before the terminal starts, so a signal does not meet its default action while
    // curses holds the screen.
    korvalis::install_signal_handlers();
    // Declared ahead of the objects that use it: the sound's bell callback holds a reference to
    // it, and locals are destroyed in reverse order.
    korvalis::CursesTerminal terminal;
    korvalis::Screen screen;
    korvalis::SystemClock clock;
    korvalis::SystemSleeper sleeper(STDIN_FILENO);
    korvalis::ShellRunner runner(terminal);
    // The alarm tune through a sound player when the machine has one, else the bell.
    korvalis::PlayerSound sound([&terminal] { terminal.bell(); }, std::make_unique<korvalis::SystemPlayerLauncher>());
    korvalis::LpPrinter printer;
    korvalis::SystemTimeZones zones;
    korvalis::Platform platform{clock, sleeper, runner, sound, printer, zones};
    korvalis::ProgramState state;
    // New leap seconds arrive with the system's tzdata; a missing or damaged
    // list leaves the built-in table, and one whose hash fails says so once,
    // when the screen is given back.
    std::string leap_note;
    state.leap_seconds = leap_second_table(leap_note);
    // The console needs its idle callback before the app exists, and the app needs the console.
    // This pointer breaks the circle: while it is null, idling does nothing.
    korvalis::App* running = nullptr;
    // The pointer is captured by reference; a copy would stay null after the assignment below.
    korvalis::Console console(screen, terminal, [&running] {
        if (running != nullptr) running->idle();
    });
    korvalis::App app(console, platform, state);
    running = &app;
    if (!leap_note.empty()) app.add_farewell_line("korvalis: " + leap_note);
    app.set_executable_directory(executable_directory());
    // HOME is passed as the raw pointer, so home_folder can tell an unset variable (null) from an
    // empty one.
    app.set_home_folders(environment_value("XDG_CONFIG_HOME"), korvalis::home_folder(std::getenv("HOME")));

    int status = 0;
    try {
        // Inside the try block, so a failed start is reported too; stop is then called on a
        // terminal that may not have started fully.
        terminal.start();
        status = app.run(arguments);
    } catch (const std::exception& error) {
        // The sound stops first because its callback may ring the bell of the terminal that is
        // about to be stopped.
        sound.stop();
        // The screen is given back before the message is printed, or curses output could cover it.
        // Farewell lines are not printed on this path.
        terminal.stop();
        std::fprintf(stderr, "korvalis: %s\n", error.what());
        return 1;
    }
    sound.stop();
    terminal.stop();
    // Printed after the terminal has stopped, so the lines stay on the user's ordinary screen.
    for (const auto& line : app.farewell_lines()) std::puts(line.c_str());
    return status;
}
