#pragma once
// The caution box: every warning and error of the program, shown by number in
// a small two-line box at the bottom left, closed only by RETURN.
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/console.h"

namespace korvalis {

// Thrown after the box of an unexpected failure (message 99, or a number with
// no text of its own) has been closed: the program ends without writing its
// settings.
struct FatalExit : std::runtime_error {
    explicit FatalExit(int code) : std::runtime_error("fatal failure"), failure_number(code) {}
    int failure_number;
};

struct CautionText {
    std::string line1, line2;  // UTF-8
};

// Numbers 1, 11, 13, 14, 22, 23, 28 and 40 are cautions; the others errors.
bool is_caution(int number);

// The characters a line of the numbered box holds (columns 3 to 28).
inline constexpr std::size_t caution_line_room = 26;

// A path that fits `room` characters: as it is, or its end after "..."
// ("...rvalis/KORVALIS.MPC"), the part that names the file.
std::string path_fitting(std::string_view path, std::size_t room);

// The two lines of a listed message; empty lines for a number with no text.
// Messages 32 and 33 name the minor-planet catalog file, shortened from the
// left to fit the box.
CautionText caution_text(int number, std::string_view minor_planet_file = {});
bool has_caution_text(int number);

// Text of a failure category of message 99.
std::string failure_category_text(int category);

// Line 1 of message 99: our run-time label, "ERR =" and the number.
std::string failure_line(int category);

// Shows the box, rings the bell, waits for RETURN and removes the box. A
// number with no text of its own is message 99 for that failure number: the
// box is shown and FatalExit is thrown.
void show_caution(Console& console, int number, std::string_view minor_planet_file = {});

// A caution of the program's own words, such as an outside program that is
// missing: the box grows to fit its lines (up to the screen's width; longer
// lines are cut), rings the bell and waits for RETURN. The caller redraws
// what the box covered.
void show_notice(Console& console, std::string_view line1, std::string_view line2 = {});

// Message 99 for a failure category: the box, RETURN, then a cleared screen.
// Returns; the caller ends the program.
void show_failure_box(Console& console, int category);

}  // namespace korvalis
