/*
 * Decodes UTF-8 one character at a time and builds upper-casing and cutting by letters on that.
 * Text goes through code_points into whole code points, is changed there and is encoded again, so
 * no step cuts a character in two. Malformed bytes are carried along as code points of the same
 * value instead of stopping the work.
 */
#include "console/unicode_text.h"

#include "console/cp437.h"

namespace korvalis {

// The caller keeps `at` below the size of the text; the lead byte is read without a check.
Utf8Character utf8_character_at(std::string_view utf8, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[at + k]); };
    const unsigned char lead = byte(0);
    Utf8Character invalid{lead, 1, false};
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t cp = 0;
    // The bounds of the second byte exclude overlong forms, surrogates and
    // code points beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return invalid;
    }
    if (at + length > utf8.size()) return invalid;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(k);
        if (k == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80) return invalid;
        // Each continuation byte adds six bits: C3 BC starts as 3 and becomes 3 * 64 + 60 = 252,
        // which is ü.
        cp = (cp << 6) | (next & 0x3Fu);
    }
    return {cp, length, true};
}

std::u32string code_points(std::string_view utf8) {
    std::u32string out;
    // Enough for any input, as a code point takes at least one byte.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character c = utf8_character_at(utf8, i);
        out.push_back(c.code_point);
        i += c.length;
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
    // Here the capitals are the odd codes: 0x17A gives 0x179.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    return c;
}

std::string utf8_upper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // A stray byte FC arrives as code point 0xFC and is upper-cased like ü.
    for (char32_t c : code_points(utf8)) out += utf8_encode(upper_letter(c));
    return out;
}

std::string utf8_prefix(std::string_view utf8, std::size_t letters) {
    std::string out;
    const std::u32string all = code_points(utf8);
    for (std::size_t i = 0; i < all.size() && i < letters; ++i) out += utf8_encode(all[i]);
    return out;
}

}  // namespace korvalis
