#pragma once
// The shared screen furniture: frames, the data-display window, the header,
// the status text, centred text and the cursor.
#include <string_view>

#include "console/screen.h"

namespace korvalis {

enum class FrameStyle { blank = 0, single = 1, double_line = 2, double_vertical = 3, double_horizontal = 4 };

// top..bottom and left..right are the interior; the frame occupies one row and
// one column more on every side. Colours are named (mapped through the scheme).
// A title longer than (width + 2) - 5 is left out.
void draw_frame(Screen& screen, int top, int left, int bottom, int right, FrameStyle style, int foreground,
                int background, std::string_view title_utf8 = {});

// The data-display window: rows 3-16, columns 1-50, double frame in bright white.
void draw_window(Screen& screen, int background, std::string_view title_utf8);

// A short word set into a frame's edge at row, column (" TEXT "), bright
// white on the window's background: which theory of places is in force.
void draw_frame_mark(Screen& screen, int row, int column, int background, std::string_view text);

// Row 1, columns 1-50.
void draw_header(Screen& screen);

enum StatusKind { status_blank = 0, status_calculating = 1, status_searching = 2, status_space_exit = 3,
                  status_normal = 4, status_printing = 5 };
// Row 1, column 52, 16 columns.
void show_status(Screen& screen, int kind);

// Blanks, then the text centred in a field of `width` columns (halves to even).
void print_centred(Screen& screen, std::string_view utf8_text, int width);

// Six-row emblem from the cursor, each row starting in the same column.
void draw_emblem(Screen& screen);

// The start-up title screen, on the cleared screen.
void draw_title_screen(Screen& screen);

}  // namespace korvalis
