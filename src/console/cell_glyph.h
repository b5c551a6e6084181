#pragma once
// What a screen cell shows: the Unicode character of its byte in its glyph
// set, or a plain stand-in where the terminal can show only ASCII.
#include <cstdint>

#include "console/screen.h"

namespace korvalis {

// The picture signs beyond cp437 (Cell::set glyphs_sign).
enum PictureSign : std::uint8_t { sign_target = 0 };  // ⊕
inline constexpr int picture_sign_count = 1;

// The Unicode character of a cell: cp437 byte, braille pattern U+2800 + dots,
// or a picture sign. A cp437 byte 0 shows as it always has (cp437_to_unicode).
char32_t unicode_of(const Cell& cell);

// The cell on a terminal that shows only ASCII: cp437 bytes as
// ascii_stand_in; a braille cell by how many dots it has ('.' one or two,
// ':' three to five, '#' more), so the picture keeps its shape; the target
// sign as '+'.
char ascii_of(const Cell& cell);

// Number of raised dots of a braille pattern.
int braille_dot_count(std::uint8_t dots);

}  // namespace korvalis
