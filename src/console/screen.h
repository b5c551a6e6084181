#pragma once
// The 80 x 25 text screen every Part draws on. Drawing only ever writes here;
// a Terminal shows it. Rows and columns count from 1.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "console/colours.h"

namespace korvalis {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

// What a cell's byte names: a cp437 character, a braille pattern (bit i is
// dot i + 1 of U+2800 + the byte), or one of the picture signs beyond cp437.
enum GlyphSet : std::uint8_t { glyphs_cp437 = 0, glyphs_braille = 1, glyphs_sign = 2 };

struct Cell {
    std::uint8_t ch = ' ';          // cp437 byte, braille dots or sign number (see `set`)
    std::uint8_t foreground = 7;    // 0-15, +16 for blinking
    std::uint8_t background = 0;    // 0-7
    std::uint8_t set = glyphs_cp437;
    bool operator==(const Cell&) const = default;
};

class Screen {
public:
    Screen();

    // The scheme named colours go through; rebuilt when the colour option changes.
    void set_scheme(const ColourScheme& scheme) { scheme_ = scheme; }
    const ColourScheme& scheme() const { return scheme_; }

    // Named colours, mapped through the scheme.
    void set_colours(int foreground, int background);
    // Colours already mapped (0-31, 0-7).
    void set_raw_colours(int foreground, int background);
    int current_foreground() const { return foreground_; }
    int current_background() const { return background_; }

    void clear();  // blanks in the current colours, cursor to (1, 1)
    void move_cursor(int row, int column);
    int cursor_row() const { return row_; }
    int cursor_column() const { return column_; }

    // cp437 text at the cursor; advances, wraps at column 80, stops at the
    // bottom-right corner. Byte 7 rings the bell instead of printing.
    void print_text(std::string_view cp437_text, bool line_break = false);
    // UTF-8 source text, converted to cp437 first.
    void print(std::string_view utf8_text, bool line_break = false);
    void print_spaces(int count);
    void line_break();
    void put(int row, int column, std::uint8_t ch);  // one byte, current colours, cursor unmoved
    // A braille pattern or a picture sign (GlyphSet), current colours, cursor unmoved.
    void put_glyph(int row, int column, std::uint8_t code, GlyphSet set);

    void show_cursor() { cursor_visible_ = true; }
    void hide_cursor() { cursor_visible_ = false; }
    bool cursor_visible() const { return cursor_visible_; }

    void bell() { ++pending_bells_; }
    int take_bells();  // the bells rung since the last call
    int pending_bells() const { return pending_bells_; }

    const Cell& cell(int row, int column) const;
    // Text of a run of cells, as UTF-8.
    std::string row_text(int row, int column, int length) const;
    // The same run as cp437 bytes ('?' for a braille pattern or a sign).
    std::string row_bytes(int row, int column, int length) const;
    // The whole screen as 25 UTF-8 lines, for failure messages of tests.
    std::string dump() const;

    // Compared as bytes: the terminal compares every poll's screen with the last one shown.
    bool operator==(const Screen& other) const {
        static_assert(std::has_unique_object_representations_v<Cell>);
        return std::memcmp(&cells_, &other.cells_, sizeof cells_) == 0;
    }

private:
    std::array<std::array<Cell, screen_columns>, screen_rows> cells_{};
    ColourScheme scheme_;
    int row_ = 1, column_ = 1;
    int foreground_ = 7, background_ = 0;
    bool cursor_visible_ = false;
    int pending_bells_ = 0;
};

}  // namespace korvalis
