/*
 * Shows the help screens through one loop of key reads and redraws. The entry function sets up the
 * cursor, colours and header, then runs a viewer whose menu loop moves a marker or opens a screen.
 * An opened screen is drawn in the same window, waits for a key and gives way to a freshly drawn
 * menu. Texts from the book are cut to fit the window, while the menu's own texts are printed as
 * they stand and must fit by themselves. The selected menu line, 1 to 10, carries over from screen
 * to screen.
 */
#include "help/help_viewer.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/colours.h"
#include "console/cp437.h"
#include "console/frames.h"
#include "console/keys.h"
#include "help/help_layout.h"

namespace korvalis {
namespace {

constexpr int menu_background = colour::green;
constexpr int information_background = colour::magenta;
// Also serves as the number of the F10 key, which open() compares with it to start the chain.
constexpr int menu_lines = 10;
constexpr int first_menu_row = 5;
constexpr int marker_column = 3;
constexpr std::uint8_t marker = 16;  // the right-pointing arrow of code page 437

constexpr std::string_view menu_title = " KORVALIS HELP  (Use Fn or ↑↓+RETURN) ";
constexpr std::string_view help_title = " FUNCTION KEY HELP ";
constexpr std::string_view information_title = " KORVALIS Program Information ";
constexpr std::string_view back_to_menu_prompt = "Press any key to return to main HELP menu";
constexpr std::string_view next_screen_prompt = "Press RETURN for next Help screen OR";
constexpr std::string_view menu_from_chain_prompt = "Press SPACE BAR for main HELP menu.";

// Each text begins with a blank because it is printed from the marker's column, and the arrow
// takes that cell.
constexpr std::array<std::string_view, menu_lines> function_key_lines = {
    " F1  Display KORVALIS Program Information",     " F2  Generate Target Object EPHEMERIS",
    " F3  Set TIME and/or DATE; Set ALARM, TIMER",   " F4  Clocks ON/OFF; Enable SIMULATION",
    " F5  Set New TARGET Coordinates; Set POLARIS",  " F6  Set New LOCAL Coordinates; Set CONDITIONS",
    " F7  Set Data Display Formats",                 " F8  Precess Internal Star Database",
    " F9  Shell; USNO ICE or FA; Preset Command",     " F10 UTC OFFSET; Navigation; Program OPTIONS",
};

// Printed from row 16 down, these eight lines end at row 23; a ninth would fall on the prompt in
// row 24.
constexpr std::array<std::string_view, 8> one_key_lines = {
    "1  Local Std/Day Time   6  Perpetual Calendar", "2  UTC (GMT) Time       7  Date Information",
    "3  Local Sidereal Time  8  Time/Data, Sunrise", "4  Greenwich Sidereal   9  Planetary Data",
    "5  Terrestrial Dynmcl   0  Tracking Data",      "A  Alarm Countdown      P  Planet Selection",
    "N  Navigation Display   T  Interval Timer",     "S  Start/Stop Timer     Z  Reset Timer",
};

// Keeps references to the console and the book, so both must outlive it.
class HelpViewer {
public:
    HelpViewer(Console& console, const HelpBook& book) : console_(console), book_(book) {}

    void run() {
        draw_menu();
        for (;;) {
            // Drawn again on every pass, since the menu redrawn after a help screen has a blank in
            // the marker's place.
            draw_marker(marker);
            const Key key = console_.wait_key();
            if (key.is(' ')) return;
            if (key.is(key_return)) {
                open(selected_);
            } else if (key.is_scan(scan::down)) {
                // The old marker has to be blanked before the selection changes, because
                // draw_marker finds its row from selected_.
                draw_marker(' ');
                // The remainder makes the menu a ring: 3 gives 4, and 10 gives 0 + 1 = 1.
                selected_ = selected_ % menu_lines + 1;
            } else if (key.is_scan(scan::up)) {
                draw_marker(' ');
                selected_ = selected_ == 1 ? menu_lines : selected_ - 1;
            } else if (key.is_extended() && key.code >= scan::f1 && key.code <= scan::f10) {
                // Relies on the scan codes of F1 to F10 being consecutive, so that F1 gives 1 and
                // F10 gives 10.
                open(key.code - scan::f1 + 1);
            }
        }
    }

private:
    Screen& screen() { return console_.screen(); }

    void print_at(int row, int column, std::string_view utf8, int foreground, int background) {
        screen().set_colours(foreground, background);
        screen().move_cursor(row, column);
        screen().print(utf8);
    }

    void draw_help_window(int background, std::string_view title) {
        draw_frame(screen(), help_window::top, help_window::left, help_window::bottom, help_window::right,
                   FrameStyle::double_line, colour::bright_white, background, title);
    }

    void draw_menu() {
        draw_help_window(menu_background, menu_title);
        for (int i = 0; i < menu_lines; ++i)
            print_at(first_menu_row + i, 3, function_key_lines[static_cast<std::size_t>(i)], colour::bright_white,
                     menu_background);
        for (std::size_t i = 0; i < one_key_lines.size(); ++i)
            print_at(16 + static_cast<int>(i), 4, one_key_lines[i], colour::yellow, menu_background);
        print_at(24, 9, "Press SPACE BAR to resume KORVALIS", colour::bright_white, menu_background);
    }

    void draw_marker(std::uint8_t ch) {
        screen().set_colours(ch == marker ? colour::light_red : colour::bright_white, menu_background);
        screen().put(selected_ + first_menu_row - 1, marker_column, ch);
    }

    // Opening a screen moves the selection on, so RETURN again and again
    // walks through every screen in menu order.
    void open(int function_key) {
        draw_marker(' ');
        selected_ = function_key % menu_lines + 1;
        // The first and last lines have windows of their own; keys 2 to 9 share one path and
        // differ only in the screen id.
        if (function_key == 1)
            show_information();
        else if (function_key == menu_lines)
            show_chain();
        else
            show_and_wait(book_.find(help_screen_id(function_key)), help_window::title_column);
        draw_menu();
    }

    // Cuts a text at the window's right edge, so that no edit of the help
    // text can draw over the frame or outside it.
    void print_in_window(const PlacedLine& line, int foreground, int background) {
        // A row outside the interior is dropped whole.
        if (line.row < help_window::top || line.row > help_window::bottom) return;
        const int column = std::max(line.column, help_window::left);
        // Converted before it is measured, so that one byte is one cell. Cutting the UTF-8 text
        // could split a character and would count some characters more than once.
        std::string text = cp437(line.text);
        // From column 3 there is room for 49 - 3 + 1 = 47 cells.
        const auto room = static_cast<std::size_t>(help_window::right - column + 1);
        if (text.size() > room) text.resize(room);
        screen().set_colours(foreground, background);
        screen().move_cursor(line.row, column);
        screen().print_text(text);
    }

    void draw_help_screen(const HelpScreen* help, int title_column) {
        draw_help_window(menu_background, help_title);
        // An id that the book lacks leaves an empty framed window; the caller still prints its
        // prompt, so the user can go on.
        if (!help) return;
        print_in_window({help_window::title_row, title_column, help->title, false}, colour::yellow, menu_background);
        for (const auto& line : place_help_body(*help)) {
            // Rows 7 to 22 hold sixteen lines. Later ones are left out to keep the prompt rows 23
            // and 24 free.
            if (line.row > help_window::last_body_row) break;
            print_in_window(line, line.hint ? colour::yellow : colour::bright_white, menu_background);
        }
    }

    void wait_with_menu_prompt(int background) {
        print_at(help_window::prompt_row, help_window::prompt_column, back_to_menu_prompt, colour::yellow, background);
        // The key's value is dropped, so a function key pressed here returns to the menu and does
        // not open its own screen.
        console_.wait_key();
    }

    void show_and_wait(const HelpScreen* help, int title_column) {
        draw_help_screen(help, title_column);
        wait_with_menu_prompt(menu_background);
    }

    void show_information() {
        draw_help_window(information_background, information_title);
        print_at(6, 22, "KORVALIS", colour::yellow, information_background);
        print_at(8, 8, "Astronomical Clock & Tracking Program", colour::yellow, information_background);
        print_at(9, 14, "with Celestial Navigation", colour::yellow, information_background);
        // The notices are optional; without them the rest of the window is drawn all the same.
        if (const HelpScreen* notices = book_.find(help_screen_id(1))) {
            for (const auto& line : place_notice_lines(*notices)) {
                // Rows 12 to 19 take eight notice lines, which keeps them clear of the version
                // line in row 21.
                if (line.row > help_window::last_notice_row) break;
                print_in_window(line, colour::bright_white, information_background);
            }
        }
        print_at(21, 10, "Version 9117       April 22, 1991", colour::bright_white, information_background);
        wait_with_menu_prompt(information_background);
    }

    void show_chain() {
        // Stops one short of the chain's length, because the last screen has no next one and takes
        // the any-key prompt after the loop.
        for (int position = 1; position < help_chain_length; ++position) {
            draw_help_screen(book_.find(help_chain_id(position)),
                             position == 1 ? help_window::title_column : help_window::chain_title_column);
            print_at(help_window::prompt_row, help_window::prompt_column, next_screen_prompt, colour::yellow,
                     menu_background);
            print_at(help_window::second_prompt_row, help_window::prompt_column, menu_from_chain_prompt,
                     colour::yellow, menu_background);
            const Key key = console_.wait_key();
            draw_help_window(menu_background, help_title);
            // Only the space bar leaves the chain early; any other key, not just RETURN, goes on
            // to the next screen.
            if (key.is(' ')) return;
        }
        show_and_wait(book_.find(help_chain_id(help_chain_length)), help_window::chain_title_column);
    }

    Console& console_;
    const HelpBook& book_;
    int selected_ = 1;
};

}  // namespace

int help_colour_option(std::string_view command_tail) {
    const auto first = command_tail.find_first_not_of(' ');
    // An empty or all-blank tail has no first character, and substr would throw at that position,
    // so it becomes an empty option. The rest is compared whole: "  3" gives green_only, but "3 "
    // with a blank after it gives color.
    const std::string_view option = first == std::string_view::npos ? std::string_view{} : command_tail.substr(first);
    if (option == "0") return mono;
    if (option == "2") return red_only;
    if (option == "3") return green_only;
    return color;
}

int run_help_viewer(Console& console, std::string_view command_tail) {
    return run_help_viewer(console, command_tail, builtin_help_book());
}

// Does the work for both overloads; the book is used by reference throughout the run.
int run_help_viewer(Console& console, std::string_view command_tail, const HelpBook& book) {
    Screen& screen = console.screen();
    screen.hide_cursor();
    screen.set_colours(colour::white, colour::black);
    screen.clear();
    screen.set_scheme(build_colour_scheme(help_colour_option(command_tail)));
    draw_header(screen);

    HelpViewer(console, book).run();

    screen.set_colours(colour::bright_white, colour::black);
    screen.clear();
    // No key is waited for after this last clear, so the screen is presented explicitly.
    console.present();
    return 0;
}

}  // namespace korvalis
