/*
 * Draws the fixed parts of the text screen into a Screen: bordered windows, the header, a status
 * field and the title page. The functions keep no state of their own but share the Screen's cursor
 * and current colours, so print_centred and draw_emblem start wherever the caller has put the
 * cursor, in the colours it has set. Frames are put together as cp437 bytes, one per cell, and go
 * to print_text.
 */
#include "console/frames.h"

#include <array>
#include <cmath>
#include <string>

#include "console/banner.h"
#include "console/cp437.h"

namespace korvalis {
namespace {

struct FrameCharacters {
    std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

// Indexed by the numeric value of FrameStyle, so the rows must stay in the enum's order and a new
// style needs its own row.
constexpr std::array<FrameCharacters, 5> frame_characters = {{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {218, 191, 192, 217, 196, 179},
    {201, 187, 200, 188, 205, 186},
    {214, 183, 211, 189, 196, 186},
    {213, 184, 212, 190, 205, 179},
}};

}  // namespace

// The four edges bound the interior, and the border lies one cell outside them. The interior is
// overwritten with spaces, so a window's contents must be drawn afterwards.
void draw_frame(Screen& screen, int top, int left, int bottom, int right, FrameStyle style, int foreground,
                int background, std::string_view title_utf8) {
    const int width = right - left + 1;
    // A width of 0 still draws the two side borders, next to each other.
    if (width < 0) return;
    const auto& chars = frame_characters[static_cast<std::size_t>(style)];
    const auto w = static_cast<std::size_t>(width);
    std::string top_line = std::string(1, static_cast<char>(chars.top_left)) +
                           std::string(w, static_cast<char>(chars.horizontal)) +
                           std::string(1, static_cast<char>(chars.top_right));
    const std::string middle_line = std::string(1, static_cast<char>(chars.vertical)) + std::string(w, ' ') +
                                    std::string(1, static_cast<char>(chars.vertical));
    const std::string bottom_line = std::string(1, static_cast<char>(chars.bottom_left)) +
                                    std::string(w, static_cast<char>(chars.horizontal)) +
                                    std::string(1, static_cast<char>(chars.bottom_right));
    const std::string title = cp437(title_utf8);
    // The title and its brackets replace as many border cells as they take, so the line keeps its
    // length. At width 48 a title of 45 characters still fits; a longer one is left out whole.
    if (!title.empty() && static_cast<int>(title.size()) <= (width + 2) - 5)
        top_line.replace(1, title.size() + 2, "[" + title + "]");

    screen.set_colours(foreground, background & 7);
    screen.move_cursor(top - 1, left - 1);
    screen.print_text(top_line);
    for (int row = top; row <= bottom; ++row) {
        screen.move_cursor(row, left - 1);
        screen.print_text(middle_line);
    }
    screen.move_cursor(bottom + 1, left - 1);
    screen.print_text(bottom_line);
}

// With its border the window covers rows 3 to 16 and columns 1 to 50.
void draw_window(Screen& screen, int background, std::string_view title_utf8) {
    draw_frame(screen, 4, 2, 15, 49, FrameStyle::double_line, colour::bright_white, background, title_utf8);
}

void draw_frame_mark(Screen& screen, int row, int column, int background, std::string_view text) {
    screen.set_colours(colour::bright_white, background);
    screen.move_cursor(row, column);
    screen.print(" " + std::string(text) + " ");
}

// The three pieces add up to 50 cells, which stops short of the status field at column 52.
void draw_header(Screen& screen) {
    screen.move_cursor(1, 1);
    screen.set_colours(colour::bright_white, colour::blue);
    screen.print("║  KORVALIS Astronomical Clock");
    screen.set_colours(colour::white, colour::blue);
    screen.print("     Version 9117 ");
    screen.set_colours(colour::bright_white, colour::blue);
    screen.print(" ║");
}

// Each text is exactly 16 cells long, so a new status covers the old one without clearing; keep
// that length when changing one. An unknown kind blanks the field.
void show_status(Screen& screen, int kind) {
    screen.move_cursor(1, 52);
    switch (kind) {
        case status_normal:
            screen.set_colours(colour::green, colour::black);
            screen.print("F1=HELP");
            screen.set_colours(colour::white, colour::black);
            screen.print(" ESC=QUIT");
            return;
        case status_space_exit:
            screen.set_colours(colour::yellow, colour::black);
            screen.print("  SPACE-BAR=EXIT");
            return;
        default: break;
    }
    screen.hide_cursor();
    screen.set_colours(colour::yellow + colour::blink, colour::black);
    switch (kind) {
        case status_calculating: screen.print("Calculating ... "); break;
        case status_searching: screen.print("Searching ...   "); break;
        case status_printing: screen.print("Printing ...    "); break;
        default: screen.print_spaces(16); break;
    }
}

void print_centred(Screen& screen, std::string_view utf8_text, int width) {
    // Converted before measuring, because a UTF-8 character may take several bytes but a cp437 one
    // takes a single byte and cell.
    std::string text = cp437(utf8_text);
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    // In 80 columns, 49 characters give 15.5 and so 16 spaces; 51 give 14.5 and so 14.
    const double half = (width - static_cast<int>(text.size())) / 2.0;
    screen.print_spaces(static_cast<int>(std::nearbyint(half)));  // the default rounding mode takes halves to even
    screen.print_text(text);
}

void draw_emblem(Screen& screen) {
    // A small observatory dome with its slit open to the sky.
    static constexpr std::array<std::string_view, 6> rows = {
        "  ╔═╗ *  ",
        " ╔╝ ╚╗   ",
        "╔╝ ║ ╚╗ *",
        "╠═════╣  ",
        "║ ▓▓▓ ║  ",
        "╩═════╩══",
    };
    // Read before the loop, since printing moves the cursor.
    const int row = screen.cursor_row();
    const int column = screen.cursor_column();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        screen.move_cursor(row + static_cast<int>(i), column);
        screen.print(rows[i]);
    }
}

void draw_title_screen(Screen& screen) {
    screen.set_colours(colour::light_green, colour::black);
    screen.move_cursor(19, 70);
    screen.hide_cursor();
    // The emblem takes rows 19 to 24 from column 70. print_centred adds nothing after its text, so
    // the later line on row 19 ends at column 67 and leaves it intact.
    draw_emblem(screen);

    screen.set_colours(colour::light_magenta, colour::black);
    screen.move_cursor(6, 18);
    draw_banner(screen);

    screen.set_colours(colour::yellow, colour::black);
    screen.move_cursor(14, 1);
    print_centred(screen, "Astronomical Clock and Celestial Tracking Program", 80);
    screen.move_cursor(15, 1);
    print_centred(screen, "with Celestial Navigation", 80);

    screen.set_colours(colour::bright_white, colour::black);
    screen.move_cursor(18, 1);
    print_centred(screen, "Stars, planets, clocks and calendars for the observer", 80);
    screen.move_cursor(19, 1);
    print_centred(screen, "Dead reckoning and star-sight fixes for the navigator", 80);
    screen.move_cursor(21, 1);
    print_centred(screen, "Free software for Linux terminals", 80);
}

}  // namespace korvalis
