#pragma once
// Large characters five rows high for the clock displays: the digits, the
// clock and angle marks, a blank and two minus signs.
#include <string_view>

#include "console/screen.h"

namespace korvalis {

namespace glyph {
inline constexpr int colon = 10;
inline constexpr int decimal_point = 11;
inline constexpr int degree_sign = 12;
inline constexpr int minute_mark = 13;
inline constexpr int second_mark = 14;
inline constexpr int blank = 15;
inline constexpr int minus = 16;
inline constexpr int minus_one = 17;  // a minus joined to a 1, for -100 and beyond
}  // namespace glyph

// Draws glyph `code` (0-9 the digits) from the cursor downwards in the current
// colours and leaves the cursor on its first row, its advance further right.
// Any other code draws nothing and leaves the cursor where it is.
void draw_glyph(Screen& screen, int code);

// HH:MM:SS as made by time_of_day_text: eight glyphs, 40 columns. A blank
// counts as 0; an empty text draws nothing.
void draw_big_time(Screen& screen, std::string_view clock_text);

// An angle in degrees in the form chosen by `format_option`: DDD.dddd° (-1),
// DDD°MM.mm' (0) or DDD°MM'SS" (1). The unsigned form serves 0-359, the
// signed one -180 to 180.
void draw_big_angle(Screen& screen, double degrees, bool unsigned_form, int format_option);

}  // namespace korvalis
