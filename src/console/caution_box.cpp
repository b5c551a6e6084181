/*
 * Looks up a numbered message or failure category, draws it as a framed two-line box at the bottom
 * left and holds the program until RETURN. show_caution is the numbered route: a number with text
 * gets its box and the box area is blanked, while one without goes through show_failure_box and
 * ends in a FatalExit. show_notice takes the caller's own words and sizes the box to them. Widths
 * are counted on cp437 text, where one byte fills one screen cell, because UTF-8 lengths would
 * count "°" twice.
 */
#include "console/caution_box.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "console/cp437.h"
#include "console/frames.h"

namespace korvalis {
namespace {

// A null line1 marks a message whose first line caution_text builds from the minor-planet file
// name; line2 must be set for every entry.
struct Message {
    int number;
    const char* line1;
    const char* line2;
};

constexpr std::array<Message, 40> messages = {{
    {1, "CAUTION: KORVALIS is not", "accurate before -4713!"},
    {2, "Illegal Longitude!", "-180° <= Longitude <= 180°"},
    {3, "Illegal Latitude!", "-90° <= Latitude <= 90°"},
    {4, "Illegal Rt. Ascension!", "0h <= RtAscen < 24h"},
    {5, "Illegal Declination!", "-90° <= Decln <= 90°"},
    {6, "Illegal Altitude!", "-90° <= Altitude <= 90°"},
    {7, "Illegal Azimuth!", "0° <= Azimuth < 360°"},
    {10, "Catalog file not found!", "(Check with ALT-F10)"},
    {11, "External Catalog Search", "cancelled by operator!"},
    {12, "Requested star Name/Number", "not found. Try again!"},
    {13, "City file not found!", "(Check with ALT-F10)"},
    {14, "Requested city not found", "in current city file!"},
    // Paths on this system are separated by "/".
    {22, "Check PATH; should include", "the slash char (/)!"},
    {23, "Check KORVALIS path; use a", "folder that exists!"},
    {24, "Illegal DATE requested!", "Check CALENDAR FLAG."},
    {25, "Illegal DATE requested!", "Req. year NOT Leap Year!"},
    {26, "Illegal DATE requested!", "Illegal MONTH and/or DAY!"},
    {27, "Clocks must be SIMULATED/", "OFF with Julian Calendar!"},
    {28, "CALENDAR FLAG restored to", "1 = Gregorian @ 1582!"},
    {29, "Illegal Catalog Filetype!", "Filetype must be 'CCn'"},
    {30, "Illegal PLANET name or", "number requested!"},
    {31, "Requested Minor Planet", "NUMBER not in file!"},
    {32, nullptr, "File not found!"},
    {33, nullptr, "not BINARY or is CORRUPT!"},
    {34, "Requested Minor Planet", "NAME not found!"},
    {35, "Data for this Minor Planet", "is MISSING from Catalog!"},
    {40, "Old version KORVALIS.INI!", "File read and deleted."},
    {41, "Can't delete KORVALIS.INI!", "Disk write-protected/R.O.?"},
    {50, "ICE and FA are disabled!", "Use ALT-F10 to enable."},
    {51, "Can't run Floppy Almanac:", "File FA.DFT open error!"},
    {52, "Can't run ICE Ephemeris:", "File ICE.DFT open error!"},
    {53, "Can't run Floppy Almanac:", "1988 <= Year <= 1999"},
    {54, "Can't run ICE Ephemeris:", "1849 <= Year <= 2049"},
    {60, "NAVIGATION mode disabled;", "Set with F10 [F10 + F2]."},
    {61, "Must set UT ZONE OFFSET", "TIME using F10 + F10!"},
    {62, "Invalid Navigation Data!", "Must set using F10 + F2."},
    {63, "Invalid Navigation Data!", "Requires 2 Star Sights."},
    {70, "Unknown sky EVENT code!", "Codes: this screen or F1."},
    {71, "Sky event does not occur", "in 366 days: NOT set!"},
    {72, "Offset: + or - and whole", "minutes, at most 720!"},
}};

// The entries of number 0 with null text only fill up the array; failure_category_text skips them,
// so category 0 gets the unspecified text.
struct Category {
    int number;
    const char* text;
};

constexpr std::array<Category, 46> categories = {{
    {2, "Syntax error"}, {3, "RETURN w/o GOSUB"}, {4, "Out of DATA"}, {5, "Illegal function call"},
    {6, "Overflow"}, {7, "Out of memory"}, {9, "Subscript out of range"}, {10, "Duplicate definition"},
    {11, "Division by zero"}, {13, "Type mismatch"}, {14, "Out of string space"},
    {16, "String form too complex"}, {19, "No RESUME"}, {20, "RESUME w/o error"}, {24, "Device timeout"},
    {25, "Device fault"}, {27, "Out of paper"}, {39, "CASE ELSE expected"}, {40, "Variable required"},
    {50, "FIELD overflow"}, {51, "Internal error"}, {52, "Bad file name or #"}, {53, "File not found"},
    {54, "Bad file mode"}, {55, "File already open"}, {56, "FIELD stmt active"}, {57, "Device I/O error"},
    {58, "File already exists"}, {59, "Bad record length"}, {61, "Disk full"}, {62, "Input past EOF"},
    {63, "Bad record #"}, {64, "Bad file name"}, {67, "Too many files"}, {68, "Device unavailable"},
    {69, "Comm buffer overflow"}, {70, "Permission denied"}, {71, "Disk not ready"}, {72, "Disk media error"},
    {73, "Adv feature unavailable"}, {74, "Rename across disks"}, {75, "Path/File access error"},
    {76, "Path not found"}, {0, nullptr}, {0, nullptr}, {0, nullptr},
}};

const Message* find_message(int number) {
    if (number <= 0) return nullptr;
    for (const auto& message : messages)
        if (message.number == number) return &message;
    return nullptr;
}

// Text columns 3 to 28 give the 26 characters of caution_line_room, so these two must change
// together. The widest box has room for 78 - 3 + 1 = 76 characters.
constexpr int box_left = 2, text_column = 3, numbered_box_right = 28, widest_box_right = 78;

// The frame, its title and the two lines, from column 3 to `right`.
void draw_box_text(Screen& screen, int right, const CautionText& text, bool caution) {
    // The caution flag picks only the colour and the title; the layout is the same for both kinds.
    const int box_colour = caution ? colour::brown : colour::red;
    const std::string title = std::string(caution ? " CAUTION" : " ERROR") + ":  Press RETURN ";
    draw_frame(screen, 23, box_left, 24, right, FrameStyle::single, colour::bright_white + colour::blink, box_colour,
               title);
    screen.hide_cursor();
    // The frame is drawn first and the colours set after it, so that both lines stand on the box's
    // own background.
    screen.set_colours(colour::bright_white, box_colour);
    screen.move_cursor(23, text_column);
    screen.print(text.line1);
    screen.move_cursor(24, text_column);
    screen.print(text.line2);
    screen.bell();
}

// The frame, the number on its bottom border and the two lines.
void draw_box(Screen& screen, int number, const CautionText& text, bool caution) {
    draw_box_text(screen, numbered_box_right, text, caution);
    char number_text[16];
    // The remainder keeps the number to two digits, so "[05]" takes columns 24 to 27 of the bottom
    // border.
    std::snprintf(number_text, sizeof number_text, "[%02d]", number % 100);
    screen.move_cursor(25, 24);
    screen.print_text(number_text);
}
void wait_for_return(Console& console) {
    // Other keys are read and dropped, so they neither close the box nor reach the screen behind
    // it.
    while (!console.wait_key().is(key_return)) {
    }
}

}  // namespace

bool is_caution(int number) {
    switch (number) {
        case 1: case 11: case 13: case 14: case 22: case 23: case 28: case 40: return true;
        default: return false;
    }
}

// 99 is ruled out by itself, so it would stay the fatal failure even if the table gained an entry
// of that number.
bool has_caution_text(int number) { return number != 99 && find_message(number) != nullptr; }

std::string path_fitting(std::string_view path, std::size_t room) {
    const std::string cells = cp437(path);
    if (cells.size() <= room) return std::string(path);
    // Three cells go to the dots: with room 25 the last 22 characters are kept. The test stops the
    // unsigned subtraction from wrapping when room is below 3.
    const std::size_t kept = room > 3 ? room - 3 : 0;
    return "..." + utf8_from_cp437(std::string_view(cells).substr(cells.size() - kept));
}

CautionText caution_text(int number, std::string_view minor_planet_file) {
    const Message* message = find_message(number);
    if (message == nullptr) return {};
    std::string line1;
    if (message->line1 != nullptr) {
        line1 = message->line1;
    } else {
        // The file's name ends the line; a long path gives up its start.
        const std::string_view after = number == 32 ? ":" : " is";
        // The suffix is taken off the room first, so it is never cut: message 32 leaves the path
        // 25 characters and message 33 leaves it 23.
        line1 = path_fitting(minor_planet_file, caution_line_room - after.size()) + std::string(after);
    }
    return {line1, message->line2};
}

std::string failure_category_text(int category) {
    for (const auto& entry : categories)
        if (entry.number == category && entry.text != nullptr) return entry.text;
    return "UNSPECIFIED ERROR NUMBER!";
}

std::string failure_line(int category) { return "KORVALIS fault: ERR = " + std::to_string(category); }

void show_failure_box(Console& console, int category) {
    Screen& screen = console.screen();
    draw_box(screen, 99, {failure_line(category), failure_category_text(category)}, false);
    wait_for_return(console);
    screen.set_colours(colour::bright_white, colour::black);
    screen.clear();
    console.present();
}

void show_notice(Console& console, std::string_view line1, std::string_view line2) {
    const int widest = static_cast<int>(std::max(cp437(line1).size(), cp437(line2).size()));
    // The lines start one blank inside the frame, at column 3.
    const int right = std::clamp(text_column + widest - 1, numbered_box_right, widest_box_right);
    const auto fitted = [right](std::string_view line) {
        std::string text = cp437(line);
        const auto room = static_cast<std::size_t>(right - text_column + 1);
        // Cutting the cp437 bytes cannot split a UTF-8 character. In the widest box a 90-character
        // line keeps 73 characters and the dots, 76 in all.
        if (text.size() > room) text = text.substr(0, room - 3) + "...";
        return utf8_from_cp437(text);
    };
    draw_box_text(console.screen(), right, {fitted(line1), fitted(line2)}, true);
    wait_for_return(console);
}

void show_caution(Console& console, int number, std::string_view minor_planet_file) {
    // Listed messages win over failure categories of the same number: 53 shows the Floppy Almanac
    // message, not "File not found", while 55 has no message and is fatal. A category that shares
    // its number with a message must therefore go to show_failure_box directly.
    if (!has_caution_text(number)) {
        show_failure_box(console, number);
        throw FatalExit(number);
    }
    Screen& screen = console.screen();
    draw_box(screen, number, caution_text(number, minor_planet_file), is_caution(number));
    wait_for_return(console);
    screen.set_colours(colour::bright_white, colour::black);
    // The frame's border lies one cell outside its inner area, so rows 22 to 25 and columns 1 to
    // 29 are blanked. What stood there before is not restored, and the colours stay bright white
    // on black.
    for (int row = 22; row <= 25; ++row) {
        screen.move_cursor(row, 1);
        screen.print_spaces(29);
    }
}

}  // namespace korvalis
