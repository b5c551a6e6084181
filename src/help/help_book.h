#pragma once
// The help texts: one screen per function key and nine for the F10 chain,
// read from the help text file that the build compiles into the program.
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

struct HelpLine {
    std::string text;   // UTF-8
    bool hint = false;  // begins with the arrow, or continues a line that does
};

struct HelpScreen {
    std::string id;     // "F1" ... "F9", "F10.1" ... "F10.9"
    std::string title;  // UTF-8; empty for F1, whose window is its own
    std::vector<HelpLine> lines;
};

struct HelpBook {
    std::vector<HelpScreen> screens;
    // Nullptr when the book has no screen of that id.
    const HelpScreen* find(std::string_view id) const;
};

inline constexpr int help_chain_length = 9;
// The id of the help screen of function key n (1-10); for F10 the first of
// its chain.
std::string help_screen_id(int function_key);
// The id of screen n (1-9) of the F10 chain.
std::string help_chain_id(int position);

// Reads the help text format: "#" comment lines, "[ID]" screen markers, a
// "title: " line after the marker, then one line per row. Never fails: text
// outside any screen is ignored.
HelpBook parse_help_book(std::string_view text);

// The help text file as compiled into the program, and the book read from it.
std::string_view builtin_help_text();
const HelpBook& builtin_help_book();

}  // namespace korvalis
