#pragma once
// Code page 437 is the character set of every screen cell; source texts are
// written in UTF-8 and turned into cp437 bytes once, where they are printed.
#include <cstdint>
#include <string>
#include <string_view>

namespace korvalis {

// The Unicode glyph a cp437 byte shows on a PC console (0 shows as a blank).
char32_t cp437_to_unicode(std::uint8_t byte);

// The cp437 byte of a Unicode character, or '?' when the code page has none.
std::uint8_t unicode_to_cp437(char32_t code_point);

// UTF-8 text to cp437 bytes; characters outside the code page become '?'.
std::string cp437(std::string_view utf8);

// cp437 bytes to UTF-8 text (tests and the terminal read the screen this way).
std::string utf8_from_cp437(std::string_view bytes);

// One code point as UTF-8.
std::string utf8_encode(char32_t code_point);

}  // namespace korvalis

namespace korvalis {

// What a cp437 byte shows on a terminal that can only show ASCII (a locale
// without UTF-8): lines as - | +, blocks as #, the degree sign as a blank-free
// 'o', and other signs as the nearest plain letter, so every cell still takes
// one column and the rest of the row stays in place.
char ascii_stand_in(std::uint8_t byte);

}  // namespace korvalis

namespace korvalis {

// cp437 text bound for a Linux text file or the printer: UTF-8, with the line
// ends, tabs and form feeds kept as the controls they are.
std::string utf8_text_from_cp437(std::string_view bytes);

}  // namespace korvalis
