/*
 * Decodes UTF-8 into code points so that text can be upper-cased and shortened by whole
 * characters, then encodes it again. Both utf8_upper and utf8_prefix depend on code_points for
 * this.
 */
#include "console/unicode_text.h"

#include "console/cp437.h"

namespace korvalis {

std::u32string code_points(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The lead byte's payload bits come first, then six from each following byte: C3 BC gives
        // 3 * 64 + 60 = 0xFC, the letter ü.
        char32_t cp = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : length == 2 ? lead & 0x1Fu : lead;
        bool whole = i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // Just the one byte is consumed, so a valid character right after a broken one is still
        // decoded.
        if (!whole) {
            cp = lead;
            length = 1;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

char32_t upper_letter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à...þ, not ÷
    if (c == 0xFF) return 0x178;                              // ÿ
    // Latin Extended-A pairs its letters capital first, small second; the
    // pairs change step at ĸ (no capital) and again at ŉ.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // In these two ranges capitals have odd codes: ĺ (0x13A) becomes Ĺ (0x139).
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    return c;
}

std::string utf8_upper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : code_points(utf8)) out += utf8_encode(upper_letter(c));
    return out;
}

// Stray bytes count as one letter each and come out encoded as UTF-8, so the result can be longer
// in bytes than the input.
std::string utf8_prefix(std::string_view utf8, std::size_t letters) {
    std::string out;
    const std::u32string all = code_points(utf8);
    for (std::size_t i = 0; i < all.size() && i < letters; ++i) out += utf8_encode(all[i]);
    return out;
}

}  // namespace korvalis
