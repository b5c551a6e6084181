/*
 * Reduces a place name to a key for comparison. Plain ASCII is only upper-cased; other text is
 * repaired, decomposed with GLib, stripped of its marks, and then spelt out from a table or
 * upper-cased letter by letter, so "Łódź" becomes "LODZ".
 */
#include "location/place_names.h"

#include <algorithm>
#include <glib.h>

namespace korvalis {

namespace {

// Letters that Unicode does not decompose into a base letter and a mark.
struct Spelling {
    gunichar letter;
    const char* spelt;
};
// Looked up before upper-casing, so both cases of a letter need their own entry.
constexpr Spelling spellings[] = {
    {0x00D8, "O"},  {0x00F8, "O"},  {0x00C6, "AE"}, {0x00E6, "AE"}, {0x00DF, "SS"}, {0x1E9E, "SS"},
    {0x0141, "L"},  {0x0142, "L"},  {0x0110, "D"},  {0x0111, "D"},  {0x00D0, "D"},  {0x00F0, "D"},
    {0x00DE, "TH"}, {0x00FE, "TH"}, {0x0152, "OE"}, {0x0153, "OE"}, {0x0131, "I"},  {0x0126, "H"},
    {0x0127, "H"},  {0x013F, "L"},  {0x0140, "L"},  {0x0166, "T"},  {0x0167, "T"},  {0x0138, "K"},
    {0x2019, "'"},  {0x02BC, "'"},  {0x02BB, "'"},
};

bool is_ascii(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
    // cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string folded_place_name(std::string_view utf8) {
    if (is_ascii(utf8)) {
        std::string upper(utf8);
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return upper;
    }
    // g_utf8_normalize returns null for invalid UTF-8, so bad bytes are first replaced by U+FFFD,
    // which the loop turns into '?'.
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    gchar* decomposed = g_utf8_normalize(valid, -1, G_NORMALIZE_NFD);
    g_free(valid);
    std::string folded;
    if (decomposed == nullptr) return folded;
    for (const gchar* p = decomposed; *p != '\0'; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_ismark(c)) continue;
        if (c == 0xFFFD) {
            folded += '?';
            continue;
        }
        const auto spelt = std::find_if(std::begin(spellings), std::end(spellings),
                                        [c](const Spelling& s) { return s.letter == c; });
        if (spelt != std::end(spellings)) {
            folded += spelt->spelt;
            continue;
        }
        // g_unichar_to_utf8 writes up to six bytes and no terminator, hence the append by length.
        char bytes[6];
        const gint length = g_unichar_to_utf8(g_unichar_toupper(c), bytes);
        folded.append(bytes, static_cast<std::size_t>(length));
    }
    g_free(decomposed);
    return folded;
}

}  // namespace korvalis
