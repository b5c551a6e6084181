/*
 * Draws clock times and angles in characters five rows high. Both drawing functions break their
 * value into digits and marks and pass them to draw_glyph one at a time; the screen's cursor
 * carries the position from one glyph to the next. The glyph table is indexed directly by code, so
 * its order must match the constants in the header.
 */
#include "console/big_digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "console/cp437.h"
#include "console/text_forms.h"

namespace korvalis {
namespace {

// The advance is separate from the drawn width: a digit covers five cells and moves the cursor
// six, leaving a gap that is not painted.
struct Glyph {
    std::array<std::string_view, 5> rows;  // UTF-8
    int advance;
    int start_offset;  // columns left of the cursor where the glyph begins
};

constexpr std::array<Glyph, 18> glyphs = {{
    {{"╔═══╗", "║   ║", "║   ║", "║   ║", "╚═══╝"}, 6, 0},
    {{" ╒╗  ", "  ║  ", "  ║  ", "  ║  ", "╘═╩═╛"}, 6, 0},
    {{"╒═══╗", "    ║", "╔═══╝", "║    ", "╚═══╛"}, 6, 0},
    {{"╒═══╗", "    ║", " ╞══╣", "    ║", "╘═══╝"}, 6, 0},
    {{"╔╕ ╔╕", "║  ║ ", "╚══╬╡", "   ║ ", "   ╨ "}, 6, 0},
    {{"╔═══╕", "║    ", "╚═══╗", "    ║", "╘═══╝"}, 6, 0},
    {{"╔╕   ", "║    ", "╠═══╗", "║   ║", "╚═══╝"}, 6, 0},
    {{"╒═══╗", "    ║", "    ║", "    ║", "    ╨"}, 6, 0},
    {{"╔═══╗", "║   ║", "╠═══╣", "║   ║", "╚═══╝"}, 6, 0},
    {{"╔═══╗", "║   ║", "╚═══╣", "    ║", "    ╨"}, 6, 0},
    {{" ", "■", " ", "■", " "}, 2, 0},
    {{" ", " ", " ", " ", "■"}, 2, 0},
    {{"o", " ", " ", " ", " "}, 2, 0},
    {{"■", " ", " ", " ", " "}, 2, 0},
    {{"\"", " ", " ", " ", " "}, 2, 0},
    {{"     ", "     ", "     ", "     ", "     "}, 6, 0},
    {{"     ", "     ", "╒═══╛", "     ", "     "}, 6, 0},
    {{"   ╒╗", "    ║", "╒══╛║", "    ║", "  ╘═╩═╛"}, 6, 1},
}};

// The two glyphs of a number 0-99.
void draw_two_digits(Screen& screen, int n) {
    // Numbers below ten keep their leading zero, as minutes and seconds need: 7 draws 0 and 7.
    const int tens = n / 10;
    draw_glyph(screen, tens);
    draw_glyph(screen, n - 10 * tens);
}

// Half a unit of the last place each form shows.
double half_last_place(int format_option) {
    // Added before the digits are cut off, so that cutting rounds and the carry reaches the
    // degrees: 10.99992° in the seconds form becomes about 11.00006 and shows 11°00'00", not
    // 10°59'60".
    if (format_option == format_decimal_units) return 5e-05;
    if (format_option == format_decimal_minutes) return 8.33333333333333e-05;
    return 0.000138888888888889;
}

}  // namespace

void draw_glyph(Screen& screen, int code) {
    if (code < 0 || code >= static_cast<int>(glyphs.size())) return;
    const Glyph& g = glyphs[static_cast<std::size_t>(code)];
    const int row = screen.cursor_row();
    const int column = screen.cursor_column();
    std::array<std::string, 5> rows;
    std::size_t width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // In code page 437 a character is one byte, so size() counts cells and a byte can be put
        // on the screen as it is; in UTF-8 a box character takes three bytes.
        rows[r] = cp437(g.rows[r]);
        width = std::max(width, rows[r].size());
    }
    // Rows are of equal width: a shorter row is blank to the glyph's width.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The blanks are painted too, wiping what an earlier glyph left there. The joined minus
        // and 1 is seven cells wide and starts one column left of the cursor, so it needs that
        // column free.
        rows[r].resize(width, ' ');
        for (std::size_t c = 0; c < width; ++c)
            screen.put(row + static_cast<int>(r), column - g.start_offset + static_cast<int>(c),
                       static_cast<std::uint8_t>(rows[r][c]));
    }
    screen.move_cursor(row, column + g.advance);
}

void draw_big_time(Screen& screen, std::string_view clock_text) {
    if (clock_text.empty()) return;
    // Positions past the end of the text count as 0 as well, so a short text still fills the
    // display.
    const auto digit_at = [&](std::size_t i) {
        const char c = i < clock_text.size() ? clock_text[i] : ' ';
        return c >= '0' && c <= '9' ? c - '0' : 0;
    };
    // Fields start at characters 0, 3 and 6, which steps over the separators without checking
    // them. Six digits of 6 columns and two colons of 2 make 40.
    for (std::size_t field = 0; field < 3; ++field) {
        if (field > 0) draw_glyph(screen, glyph::colon);
        draw_glyph(screen, digit_at(3 * field));
        draw_glyph(screen, digit_at(3 * field + 1));
    }
}

void draw_big_angle(Screen& screen, double degrees, bool unsigned_form, int format_option) {
    // The digits come from the absolute value; the sign is read again from the unrounded angle
    // below.
    const double s = std::fabs(degrees) + half_last_place(format_option);
    const int h = static_cast<int>(std::floor(s / 100));
    const int t = static_cast<int>(std::floor((s - 100 * h) / 10));
    const int u = static_cast<int>(std::floor(s - 100 * h - 10 * t));

    if (unsigned_form) {
        draw_glyph(screen, h > 0 ? h : glyph::blank);
        // A zero in the tens is drawn after a hundreds digit and left blank otherwise: 105 shows 1
        // 0 5, while 5 shows two blanks and a 5.
        draw_glyph(screen, h + t > 0 ? t : glyph::blank);
    } else if (degrees >= 0) {
        if (h > 0) {
            draw_glyph(screen, 1);
            draw_glyph(screen, t);
        } else {
            draw_glyph(screen, glyph::blank);
            draw_glyph(screen, t > 0 ? t : glyph::blank);
        }
    } else if (h > 0) {
        // The minus sits next to the first digit, always within two glyphs: -123 draws the joined
        // minus and 1, then 2; -45 draws minus, 4; -5 draws a blank, then minus. The units follow
        // for all of them.
        draw_glyph(screen, glyph::minus_one);
        draw_glyph(screen, t);
    } else if (t > 0) {
        draw_glyph(screen, glyph::minus);
        draw_glyph(screen, t);
    } else {
        draw_glyph(screen, glyph::blank);
        draw_glyph(screen, glyph::minus);
    }
    draw_glyph(screen, u);

    const double fraction = s - std::floor(s);
    if (format_option == format_decimal_units) {
        draw_glyph(screen, glyph::decimal_point);
        // Four decimals are drawn as two pairs: 0.1234 gives 12, and the remaining 0.34 gives 34.
        double f = fraction * 100;
        draw_two_digits(screen, static_cast<int>(std::floor(f)));
        f = (f - std::floor(f)) * 100;
        draw_two_digits(screen, static_cast<int>(std::floor(f)));
        draw_glyph(screen, glyph::degree_sign);
        return;
    }
    draw_glyph(screen, glyph::degree_sign);
    const double m = fraction * 60;
    draw_two_digits(screen, static_cast<int>(std::floor(m)));
    if (format_option == format_decimal_minutes) {
        draw_glyph(screen, glyph::decimal_point);
        draw_two_digits(screen, static_cast<int>(std::floor((m - std::floor(m)) * 100)));
        draw_glyph(screen, glyph::minute_mark);
    } else {
        draw_glyph(screen, glyph::minute_mark);
        draw_two_digits(screen, static_cast<int>(std::floor((m - std::floor(m)) * 60)));
        draw_glyph(screen, glyph::second_mark);
    }
}

}  // namespace korvalis
