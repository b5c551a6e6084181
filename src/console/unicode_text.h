#pragma once
// Typed text beyond ASCII: names are kept in UTF-8 where they go to a UTF-8
// file, upper-cased and compared letter by letter, not byte by byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace korvalis {

// One character of UTF-8 text at a byte offset. Only the shortest form of a
// code point of U+0000-U+10FFFF that is no surrogate is valid; anything
// else (an overlong form such as C0 AF for "/", a surrogate, a stray or
// missing continuation byte) is one invalid byte.
struct Utf8Character {
    char32_t code_point = 0;  // the byte itself where invalid
    std::size_t length = 1;   // bytes
    bool valid = false;
};
Utf8Character utf8_character_at(std::string_view utf8, std::size_t at);

// The code points of UTF-8 text; a byte that starts no whole character
// stands for itself (so cp437 or Latin-1 bytes are never lost).
std::u32string code_points(std::string_view utf8);

// Capital letters for the Latin letters (ASCII, Latin-1 and Latin
// Extended-A: ü to Ü, ø to Ø, ā to Ā); every other character stays.
char32_t upper_letter(char32_t c);
std::string utf8_upper(std::string_view utf8);

// At most `letters` characters of the text, never a part of one.
std::string utf8_prefix(std::string_view utf8, std::size_t letters);

}  // namespace korvalis
