/*
 * Turns a cell's byte into a character according to its glyph set, with cp437 as the fallback for
 * other sets.
 */
#include "console/cell_glyph.h"

#include <bit>

#include "console/cp437.h"

namespace korvalis {

namespace {
constexpr char32_t braille_blank = 0x2800;
constexpr char32_t sign_glyphs[picture_sign_count] = {U'\u2295'};
}  // namespace

int braille_dot_count(std::uint8_t dots) { return std::popcount(dots); }

char32_t unicode_of(const Cell& cell) {
    switch (cell.set) {
        // The byte is the dot pattern itself: 0x47 gives U+2847, whose four dots become ':' in
        // ascii_of.
        case glyphs_braille: return braille_blank + cell.ch;
        // The bound keeps an unknown sign from reading past the table.
        case glyphs_sign: return cell.ch < picture_sign_count ? sign_glyphs[cell.ch] : U'?';
        default: return cp437_to_unicode(cell.ch);
    }
}

char ascii_of(const Cell& cell) {
    switch (cell.set) {
        case glyphs_braille: {
            const int dots = braille_dot_count(cell.ch);
            return dots == 0 ? ' ' : dots <= 2 ? '.' : dots <= 5 ? ':' : '#';
        }
        case glyphs_sign: return '+';
        default: return ascii_stand_in(cell.ch);
    }
}

}  // namespace korvalis
