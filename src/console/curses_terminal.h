#pragma once
// The real terminal: ncursesw. Cells are drawn as the Unicode glyphs of their
// cp437 bytes; only cells that changed since the last present are written.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "console/terminal.h"

struct screen;  // the curses SCREEN of a terminal opened on given streams

namespace korvalis {

class KeySequences;

// How long (ms) the bytes after an ESC may take to come before the ESC counts
// alone: $ESCDELAY as curses programs read it, at least 100 ms, else 300 ms.
int escape_wait_ms(const char* escdelay);

class CursesTerminal : public Terminal {
public:
    CursesTerminal();
    // A terminal on these streams instead of the process's own (a pseudo-
    // terminal that measures what is written, say); $TERM names its type.
    CursesTerminal(std::FILE* output, std::FILE* input);
    ~CursesTerminal() override;  // restores the terminal
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    // Takes over the terminal (raw keys, no echo, colours). Safe to call again
    // after stop().
    void start();
    // Gives the terminal back as it was before start(). Idempotent, and safe
    // from the exit path of a signal.
    void stop();

    void present(const Screen& screen) override;
    Key read_key() override;
    void bell() override;
    void suspend() override;
    void resume() override;
    TerminalSize size() override;
    bool shows_braille() const override { return braille_ok_; }
    void present_grid(const CellGrid& grid) override;

    // False while the window is smaller than 80 x 25 (the screen then shows
    // a request to enlarge it instead of the cells).
    bool large_enough() const { return large_enough_; }

private:
    void init_colours();
    void full_repaint_next() { have_last_ = false; }
    void draw_too_small();
    void show_on_plain_terminal(const Screen& screen);
    std::optional<Key> decode_escape_sequence();
    bool take_resize();
    // A key as the terminal sends it, before the size is considered.
    Key read_terminal_key();
    void write_changed_cells(const Screen& screen);
    // The cells of `now` that differ from `before` (all of them without one),
    // then the cursor.
    template <class Cells>
    void write_cells(const Cells& now, const Cells* before, bool cursor_visible, int cursor_row, int cursor_column);
    void move_to(std::string& out, int row, int column);
    template <class Cells>
    void write_gap(std::string& out, const Cells& cells, int row, int column);
    void set_pen(std::string& out, const Cell& cell);
    std::string glyph_of(const Cell& cell) const;

    // What the terminal was last told: colours (curses numbers, -1 unknown)
    // and attributes; `known` false until the first sgr0.
    struct Pen {
        int foreground = -1, background = -1;
        bool bold = false, blink = false, reverse = false, known = false;
        bool operator==(const Pen&) const = default;
    };
    Pen pen_of(const Cell& cell) const;

    std::FILE* output_ = nullptr;  // nothing: stdout and stdin
    std::FILE* input_ = nullptr;
    int output_fd_;
    int input_fd_;
    int escape_wait_ms_ = 300;
    std::unique_ptr<KeySequences> sequences_;
    struct ::screen* own_screen_ = nullptr;
    bool started_ = false;
    bool large_enough_ = true;
    bool have_last_ = false;
    bool colours_ok_ = false;
    bool unicode_ok_ = true;
    bool braille_ok_ = true;   // UTF-8 and not the Linux console, whose fonts have no braille
    CellGrid last_grid_{0, 0};
    bool have_last_grid_ = false;
    int colour_count_ = 8;
    Screen last_;
    Pen pen_;
    int cursor_row_ = 0, cursor_column_ = 0;  // 0: not known
    bool cursor_shown_ = false;
};

// Restores any started CursesTerminal; for fatal exits and signal handlers.
void restore_terminal_for_exit();

}  // namespace korvalis
