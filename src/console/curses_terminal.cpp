#include "console/curses_terminal.h"

#include <algorithm>
#include "console/terminal_check.h"

#include <array>
#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <cstdio>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <ncursesw/curses.h>

#include "console/cell_glyph.h"
#include "console/cp437.h"
#include "console/handover_text.h"
#include "console/key_decoder.h"
#include "console/unicode_text.h"
#include "platform/wakeup.h"

namespace korvalis {
namespace {

CursesTerminal* active_terminal = nullptr;

// PC colour order (blue 1, red 4) against the curses order (red 1, blue 4).
constexpr std::array<short, 8> curses_colour_of = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Colour pairs are numbered so that white on black, the screen's usual
// colours, is pair 0: then 64 pairs hold all of the eight-colour terminal.
short pair_of(int foreground, int background) { return static_cast<short>((foreground ^ 7) * 8 + (background & 7)); }

// A capability as curses knows it, empty when the terminal has none.
std::string capability(const char* name) {
    const char* text = tigetstr(name);
    if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
    return text;
}

std::string capability(const char* name, int a, int b = 0) {
    const char* text = tigetstr(name);
    if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
    const char* filled = tparm(text, a, b);
    return filled == nullptr ? std::string{} : std::string(filled);
}

// A window size change is noted by its signal and acted on at the next
// present, so no present has to ask the terminal for its size.
std::atomic<bool> resize_noted{false};

extern "C" void note_resize(int) {
    resize_noted.store(true);
    wake_waiting_loop();
}

void catch_resizes() {
    struct sigaction action{};
    action.sa_handler = note_resize;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &action, nullptr);
}

// Ctrl-S and Ctrl-Q would stop and start the output (and so freeze the
// clocks on the screen) instead of reaching the program.
void turn_off_flow_control(int fd) {
    termios modes{};
    if (tcgetattr(fd, &modes) != 0 || !(modes.c_iflag & IXON)) return;
    modes.c_iflag &= static_cast<tcflag_t>(~IXON);
    tcsetattr(fd, TCSANOW, &modes);
}

// An outside program that ended without giving the terminal back (a shell
// killed from outside) leaves its own process group in the foreground, and
// every read would fail. Asking from the background would stop this program
// with SIGTTOU, so that signal is held off meanwhile.
void take_foreground(int fd) {
    if (!isatty(fd)) return;
    const pid_t group = getpgrp();
    if (tcgetpgrp(fd) == group) return;
    sigset_t hold{}, old{};
    sigemptyset(&hold);
    sigaddset(&hold, SIGTTOU);
    sigprocmask(SIG_BLOCK, &hold, &old);
    tcsetpgrp(fd, group);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace

int escape_wait_ms(const char* escdelay) {
    constexpr int shortest = 100, usual = 300, longest = 5000;
    if (escdelay == nullptr || *escdelay == '\0') return usual;
    char* end = nullptr;
    const long asked = std::strtol(escdelay, &end, 10);
    if (*end != '\0' || asked <= 0) return usual;
    return static_cast<int>(asked < shortest ? shortest : asked > longest ? longest : asked);
}

CursesTerminal::CursesTerminal() : output_fd_(STDOUT_FILENO), input_fd_(STDIN_FILENO) {}

CursesTerminal::CursesTerminal(std::FILE* output, std::FILE* input)
    : output_(output), input_(input), output_fd_(fileno(output)), input_fd_(fileno(input)) {}

CursesTerminal::~CursesTerminal() {
    stop();
    if (own_screen_ != nullptr) delscreen(own_screen_);
}

void CursesTerminal::start() {
    if (started_) return;
    std::setlocale(LC_ALL, "");
    escape_wait_ms_ = escape_wait_ms(std::getenv("ESCDELAY"));
    catch_resizes();  // before curses starts, so it leaves the signal to us
    resize_noted.store(true);  // the size may have changed since a stop
    // Without a UTF-8 locale curses cannot show the frame glyphs, and a glyph
    // it drops shifts the rest of the row on the terminal.
    unicode_ok_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    const char* term = std::getenv("TERM");
    braille_ok_ = unicode_ok_ && !(term != nullptr && std::strcmp(term, "linux") == 0);
    if (output_ != nullptr) {
        if (own_screen_ == nullptr) {
            own_screen_ = newterm(nullptr, output_, input_);
            if (own_screen_ == nullptr) return;  // no such terminal type: nothing is shown
        } else {
            set_term(own_screen_);
            refresh();
        }
    } else if (!isendwin() && stdscr != nullptr) {
        reset_prog_mode();
    } else if (stdscr == nullptr) {
        initscr();
    } else {
        refresh();
    }
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, FALSE);  // escape sequences are decoded by our own table
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    // No look for typed keys in the middle of an update: each look costs a
    // poll and a write of what was drawn so far, and a present is short.
    typeahead(-1);
    curs_set(0);
    turn_off_flow_control(input_fd_);
    init_colours();
    if (sequences_ == nullptr) {
        sequences_ = std::make_unique<KeySequences>();
        const auto named = [](const std::string& name) { return capability(name.c_str()); };
        for (auto& [sequence, key] : terminal_function_keys(named)) sequences_->add(std::move(sequence), key);
    }
    refresh();  // curses clears the screen now, not at the first key read
    started_ = true;
    active_terminal = this;
    have_last_ = false;
}

void CursesTerminal::stop() {
    if (!started_) return;
    curs_set(1);
    attrset(A_NORMAL);
    clearok(curscr, TRUE);  // the cells were written past curses
    erase();
    refresh();
    endwin();
    started_ = false;
    if (active_terminal == this) active_terminal = nullptr;
}

void restore_terminal_for_exit() {
    if (active_terminal != nullptr) active_terminal->stop();
}

void CursesTerminal::init_colours() {
    colours_ok_ = has_colors() && start_color() == OK;
    if (!colours_ok_) return;
    colour_count_ = (COLORS >= 16 && COLOR_PAIRS >= 16 * 8) ? 16 : 8;
    if (COLOR_PAIRS < 8 * 8) {
        colours_ok_ = false;
        return;
    }
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int fg = 0; fg < colour_count_; ++fg) {
        for (int bg = 0; bg < 8; ++bg) {
            const short pair = pair_of(fg, bg);
            if (pair == 0) continue;
            const short curses_fg = static_cast<short>(curses_colour_of[static_cast<std::size_t>(fg & 7)] + (fg >= 8 ? 8 : 0));
            init_pair(pair, curses_fg, curses_colour_of[static_cast<std::size_t>(bg)]);
        }
    }
}

void CursesTerminal::draw_too_small() {
    clearok(curscr, TRUE);  // the cells were written past curses
    erase();
    attrset(A_NORMAL);
    int row = 0;
    for (const std::string& line : enlarge_message_lines(COLS, LINES))
        mvaddnstr(row++, 0, line.c_str(), COLS > 0 ? COLS : 1);
    refresh();
}

// A window size change noted since the last look is taken in: curses learns
// the new size and the next present writes every cell. True when it changed.
bool CursesTerminal::take_resize() {
    winsize size{};
    if (!(resize_noted.exchange(false) && ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
          size.ws_col > 0 && (size.ws_row != LINES || size.ws_col != COLS)))
        return false;
    resizeterm(size.ws_row, size.ws_col);
    // Curses repaints its own (empty) window now, not at the next key read
    // over what this present writes.
    clearok(curscr, TRUE);
    refresh();
    have_last_ = false;
    have_last_grid_ = false;
    return true;
}

TerminalSize CursesTerminal::size() {
    if (!started_) return {};
    take_resize();
    return {LINES, COLS};
}

void CursesTerminal::present_grid(const CellGrid& grid) {
    if (!started_) return;
    take_resize();
    have_last_ = false;  // the Screen is drawn whole when it comes back
    const bool same_shape = have_last_grid_ && last_grid_.rows() == grid.rows() && last_grid_.columns() == grid.columns();
    if (same_shape && grid == last_grid_) return;
    write_cells(grid, same_shape ? &last_grid_ : nullptr, false, 1, 1);
    last_grid_ = grid;
    have_last_grid_ = true;
}

void CursesTerminal::present(const Screen& screen) {
    if (!started_) return;
    take_resize();
    have_last_grid_ = false;
    if (LINES < screen_rows || COLS < screen_columns) {
        if (large_enough_ || !have_last_) draw_too_small();
        large_enough_ = false;
        have_last_ = true;
        return;
    }
    if (!large_enough_) {
        large_enough_ = true;
        have_last_ = false;
    }
    // Most presents (every poll of the keyboard) find nothing changed: then
    // nothing is compared cell by cell and nothing is written.
    if (have_last_ && screen == last_ && screen.cursor_visible() == last_.cursor_visible() &&
        (!screen.cursor_visible() ||
         (screen.cursor_row() == last_.cursor_row() && screen.cursor_column() == last_.cursor_column()))) {
        return;
    }
    write_changed_cells(screen);
    last_ = screen;
    have_last_ = true;
}


// The changed cells go to the terminal directly: curses would end every
// update by setting the normal colours again and start the next by setting
// the screen's own, about 35 bytes a second for nothing. The pen (colours and
// attributes) and the cursor position are kept from one present to the next.
namespace {
int rows_of(const Screen&) { return screen_rows; }
int columns_of(const Screen&) { return screen_columns; }
int rows_of(const CellGrid& grid) { return std::min(grid.rows(), LINES); }
int columns_of(const CellGrid& grid) { return std::min(grid.columns(), COLS); }
}  // namespace

void CursesTerminal::write_changed_cells(const Screen& screen) {
    write_cells(screen, have_last_ ? &last_ : nullptr, screen.cursor_visible(), screen.cursor_row(),
                screen.cursor_column());
}

template <class Cells>
void CursesTerminal::write_cells(const Cells& now, const Cells* before, bool cursor_visible, int cursor_row,
                                 int cursor_column) {
    std::string out;
    const bool whole = before == nullptr;
    if (whole) {
        out += capability("sgr0");
        out += capability("clear");
        pen_ = Pen{};
        cursor_row_ = cursor_column_ = 0;
    }
    const int rows = rows_of(now), columns = columns_of(now);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const Cell& cell = now.cell(row, column);
            if (!whole && before->cell(row, column) == cell) continue;
            write_gap(out, now, row, column);
            move_to(out, row, column);
            set_pen(out, cell);
            out += glyph_of(cell);
            // At the last column the cursor waits to wrap: its place is unknown.
            cursor_column_ = column == columns ? 0 : column + 1;
        }
    }
    if (cursor_visible) {
        move_to(out, cursor_row, cursor_column);
        if (!cursor_shown_) out += capability("cnorm");
    } else if (cursor_shown_ || whole) {
        out += capability("civis");
    }
    cursor_shown_ = cursor_visible;
    std::FILE* stream = output_ != nullptr ? output_ : stdout;
    std::fwrite(out.data(), 1, out.size(), stream);
    std::fflush(stream);
}

std::string CursesTerminal::glyph_of(const Cell& cell) const {
    const char32_t glyph = unicode_ok_ ? unicode_of(cell) : static_cast<char32_t>(ascii_of(cell));
    return utf8_encode(glyph < 32 ? U' ' : glyph);
}

// A short run of unchanged cells in the pen of the moment is written again:
// fewer bytes than moving the cursor over it.
template <class Cells>
void CursesTerminal::write_gap(std::string& out, const Cells& screen, int row, int column) {
    constexpr int longest_gap = 3;
    if (row != cursor_row_ || cursor_column_ == 0 || column <= cursor_column_ || column - cursor_column_ > longest_gap)
        return;
    for (int c = cursor_column_; c < column; ++c)
        if (pen_of(screen.cell(row, c)) != pen_) return;
    for (int c = cursor_column_; c < column; ++c) out += glyph_of(screen.cell(row, c));
    cursor_column_ = column;
}

void CursesTerminal::move_to(std::string& out, int row, int column) {
    if (row == cursor_row_ && column == cursor_column_) return;
    if (row == cursor_row_ && cursor_column_ != 0) {
        out += capability("hpa", column - 1);
    } else if (column == cursor_column_) {
        out += capability("vpa", row - 1);
    } else {
        out += capability("cup", row - 1, column - 1);
    }
    cursor_row_ = row;
    cursor_column_ = column;
}

CursesTerminal::Pen CursesTerminal::pen_of(const Cell& cell) const {
    Pen wanted;
    const int fg = cell.foreground & 15;
    wanted.blink = (cell.foreground & 16) != 0;
    if (colours_ok_) {
        wanted.foreground = curses_colour_of[static_cast<std::size_t>(fg & 7)] + (fg >= 8 && colour_count_ == 16 ? 8 : 0);
        wanted.background = curses_colour_of[static_cast<std::size_t>(cell.background & 7)];
        wanted.bold = fg >= 8 && colour_count_ == 8;
    } else {
        wanted.bold = fg >= 8;
        wanted.reverse = cell.background != 0;
    }
    wanted.known = true;
    return wanted;
}

void CursesTerminal::set_pen(std::string& out, const Cell& cell) {
    const Pen wanted = pen_of(cell);
    if (wanted == pen_) return;
    // Attributes are only ever switched off all at once, with the colours.
    const bool attributes_off = (pen_.bold && !wanted.bold) || (pen_.blink && !wanted.blink) ||
                                (pen_.reverse && !wanted.reverse) || !pen_.known;
    if (attributes_off) {
        out += capability("sgr0");
        pen_ = Pen{};
        pen_.known = true;
    }
    if (wanted.bold && !pen_.bold) out += capability("bold");
    if (wanted.blink && !pen_.blink) out += capability("blink");
    if (wanted.reverse && !pen_.reverse) out += capability("rev");
    if (wanted.foreground >= 0 && wanted.foreground != pen_.foreground) out += capability("setaf", wanted.foreground);
    if (wanted.background >= 0 && wanted.background != pen_.background) out += capability("setab", wanted.background);
    pen_ = wanted;
}

std::optional<Key> CursesTerminal::decode_escape_sequence() {
    std::string bytes = "\x1b";
    // Each byte may take the escape wait to come: over a slow link the rest of
    // an arrow key's sequence arrives well after its ESC.
    wtimeout(stdscr, escape_wait_ms_);
    while (sequences_->state(bytes) == SequenceState::incomplete) {
        const int next = wgetch(stdscr);
        if (next == ERR) break;
        if (next == KEY_RESIZE) {
            have_last_ = false;
            continue;
        }
        bytes.push_back(static_cast<char>(next));
    }
    nodelay(stdscr, TRUE);
    if (sequences_->state(bytes) != SequenceState::complete) {
        // ESC alone (or typed twice), with nothing after it within the wait:
        // the user pressed ESC.
        if (bytes.find_first_not_of('\x1b') == std::string::npos) return Key::character(key_escape);
        return Key{};
    }
    return sequences_->decode(bytes);
}

Key CursesTerminal::read_key() {
    if (!started_) return {};
    const Key key = read_terminal_key();
    // While the request to enlarge shows, the screen the keys would act on
    // cannot be seen: only ESC gets through.
    if (!large_enough_ && !key.is(key_escape)) return {};
    return key;
}

Key CursesTerminal::read_terminal_key() {
    const int first = wgetch(stdscr);
    if (first == ERR) return {};
    if (first == KEY_RESIZE) {
        have_last_ = false;
        return {};
    }
    if (first == 0x1b) return decode_escape_sequence().value_or(Key{});
    if (first >= 0xC0 && first < 0xF8) {
        // A UTF-8 character: take its continuation bytes and show it as cp437.
        std::string utf8(1, static_cast<char>(first));
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
        wtimeout(stdscr, escape_wait_ms_);
        while (utf8.size() < length) {
            const int next = wgetch(stdscr);
            if (next == ERR || (next & 0xC0) != 0x80) break;
            utf8.push_back(static_cast<char>(next));
        }
        nodelay(stdscr, TRUE);
        const std::u32string decoded = code_points(utf8);
        if (decoded.size() != 1 || decoded[0] < 0x80) return Key{};  // a broken character
        const char32_t code_point = decoded[0];
        return Key::typed_character(unicode_to_cp437(code_point), code_point);
    }
    return decode_plain_byte(static_cast<unsigned char>(first));
}

void CursesTerminal::bell() {
    if (started_) beep();
}

// Terminal capabilities as curses knows them; an absent one is skipped.
namespace {
void put_capability(const char* name, int a = -1, int b = -1) {
    char* capability = tigetstr(name);
    if (capability == nullptr || capability == reinterpret_cast<char*>(-1)) return;
    if (a < 0) {
        putp(capability);
    } else if (b < 0) {
        putp(tparm(capability, a));
    } else {
        putp(tparm(capability, a, b));
    }
}
}  // namespace

void CursesTerminal::suspend() {
    if (!started_) return;
    def_prog_mode();
    curs_set(1);
    endwin();
    // The outside program runs on the program's own screen (the alternate
    // screen of terminals that have one), so the shell's screen from before
    // the start is still there when the program ends.
    put_capability("smcup");
    if (have_last_) show_on_plain_terminal(last_);
    std::fflush(output_ != nullptr ? output_ : stdout);
}


void CursesTerminal::show_on_plain_terminal(const Screen& screen) {
    std::fflush(stdout);
    put_capability("clear");
    for (const HandoverRow& row : handover_rows(screen, unicode_ok_)) {
        put_capability("cup", row.row - 1, 0);
        if (colours_ok_) {
            const int fg = row.foreground;
            const int shown = curses_colour_of[static_cast<std::size_t>(fg & 7)] + (fg >= 8 && colour_count_ == 16 ? 8 : 0);
            put_capability("setaf", shown);
            if (fg >= 8 && colour_count_ == 8) put_capability("bold");
        }
        std::fflush(stdout);
        std::fputs(row.text.c_str(), stdout);
        put_capability("sgr0");
    }
    put_capability("cup", screen.cursor_row() - 1, screen.cursor_column() - 1);
}

void CursesTerminal::resume() {
    if (!started_) return;
    take_foreground(input_fd_);
    resize_noted.store(true);
    reset_prog_mode();
    nodelay(stdscr, TRUE);
    clearok(stdscr, TRUE);
    have_last_ = false;
    refresh();
}

}  // namespace korvalis
