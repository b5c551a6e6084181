/*
 * Draws frames, windows, the header, status texts, centred lines and the title screen onto a fresh
 * screen and reads back characters and colours. Nothing here needs a terminal, since the drawing
 * functions write to the Screen they are given. Frame coordinates name the interior, with the
 * border one cell outside it, while centred text and the banner start from the cursor, so the
 * cursor has to be placed first. Frame colours pass through the screen's scheme before they reach
 * a cell.
 */
#include <gtest/gtest.h>

#include "console/banner.h"
#include "console/frames.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

// The three strings are each four columns wide, the full width of a frame around a two-column
// interior.
struct StyleCase {
    FrameStyle style;
    const char* top;     // corner, two horizontals, corner
    const char* middle;  // vertical, two blanks, vertical
    const char* bottom;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << "style " << static_cast<int>(c.style); }

class FrameStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(FrameStyles, DrawCornersLinesAndBlankInterior) {
    const StyleCase& c = GetParam();
    Screen screen;
    // Interior rows 5-6, columns 11-12: the frame takes rows 4-7, columns 10-13.
    draw_frame(screen, 5, 11, 6, 12, c.style, colour::yellow, colour::cyan);
    EXPECT_EQ(screen.row_text(4, 10, 4), c.top);
    EXPECT_EQ(screen.row_text(5, 10, 4), c.middle);
    EXPECT_EQ(screen.row_text(6, 10, 4), c.middle);
    EXPECT_EQ(screen.row_text(7, 10, 4), c.bottom);
    // The cells just above and to the right of the frame must stay untouched.
    EXPECT_EQ(screen.row_text(3, 10, 4), "    ");
    EXPECT_EQ(screen.row_text(5, 14, 1), " ");
    EXPECT_EQ(screen.cell(4, 10).foreground, colour::yellow);
    EXPECT_EQ(screen.cell(6, 11).background, colour::cyan);
}

INSTANTIATE_TEST_SUITE_P(Styles, FrameStyles,
                         ::testing::Values(StyleCase{FrameStyle::blank, "    ", "    ", "    "},
                                           StyleCase{FrameStyle::single, "┌──┐", "│  │", "└──┘"},
                                           StyleCase{FrameStyle::double_line, "╔══╗", "║  ║", "╚══╝"},
                                           StyleCase{FrameStyle::double_vertical, "╓──╖", "║  ║", "╙──╜"},
                                           StyleCase{FrameStyle::double_horizontal, "╒══╕", "│  │", "╘══╛"}),
                         [](const auto& tested) {
                             // The switch has no default, so a compiler that warns about unhandled
                             // enumerators can point out a new style; the return below it covers
                             // values outside the list.
                             switch (tested.param.style) {
                             case FrameStyle::blank: return "Blank";
                             case FrameStyle::single: return "Single";
                             case FrameStyle::double_line: return "DoubleLine";
                             case FrameStyle::double_vertical: return "DoubleVertical";
                             case FrameStyle::double_horizontal: return "DoubleHorizontal";
                             }
                             return "Unnamed";
                         });

TEST(Frame, TitleOfExactlyWidthPlusTwoMinusFiveIsShown) {
    Screen screen;
    // w = 10, so the title may have 7 characters.
    draw_frame(screen, 2, 2, 2, 11, FrameStyle::double_line, colour::bright_white, colour::blue, "ABCDEFG");
    // The 12 columns are two corners, two brackets, 7 characters and one line piece; the five
    // fixed columns are the 5 taken from w + 2.
    EXPECT_EQ(screen.row_text(1, 1, 12), "╔[ABCDEFG]═╗");
}

TEST(Frame, TitleOneCharacterLongerIsLeftOut) {
    Screen screen;
    draw_frame(screen, 2, 2, 2, 11, FrameStyle::double_line, colour::bright_white, colour::blue, "ABCDEFGH");
    // Eight characters with brackets and corners would take all 12 columns and leave no line
    // piece, so the title is dropped whole and not cut.
    EXPECT_EQ(screen.row_text(1, 1, 12), "╔══════════╗");
}

TEST(Frame, ForegroundAndBackgroundGoThroughTheScheme) {
    Screen screen;
    screen.set_scheme(build_colour_scheme(2));
    draw_frame(screen, 2, 2, 2, 3, FrameStyle::single, colour::bright_white + colour::blink, colour::red);
    // Option 2 turns bright white into 4 and keeps the blink as 16; its backgrounds are 0, so red
    // is gone.
    EXPECT_EQ(screen.cell(1, 1).foreground, 4 + 16);
    EXPECT_EQ(screen.cell(1, 1).background, 0);
}

TEST(Window, IsTheDoubleFrameOfRows3To16AndColumns1To50) {
    Screen screen;
    draw_window(screen, colour::magenta, " TARGET ");
    EXPECT_EQ(screen.row_text(3, 1, 11), "╔[ TARGET ]");
    EXPECT_EQ(screen.row_text(3, 50, 1), "╗");
    EXPECT_EQ(screen.row_text(16, 1, 1), "╚");
    EXPECT_EQ(screen.row_text(16, 50, 1), "╝");
    EXPECT_EQ(screen.row_text(17, 1, 1), " ");
    EXPECT_EQ(screen.cell(10, 25).background, colour::magenta);
    EXPECT_EQ(screen.cell(3, 1).foreground, colour::bright_white);
}

TEST(Header, FillsFiftyColumnsOnBlue) {
    Screen screen;
    draw_header(screen);
    EXPECT_EQ(screen.row_text(1, 1, 50), "║  KORVALIS Astronomical Clock     Version 9117  ║");
    EXPECT_EQ(screen.row_text(1, 51, 1), " ");
    EXPECT_EQ(screen.cell(1, 1).foreground, colour::bright_white);
    // Column 31 is the blank right after "Clock", between two bright white borders; the colour
    // changes in between, which row_text cannot show.
    EXPECT_EQ(screen.cell(1, 31).foreground, colour::white);
    EXPECT_EQ(screen.cell(1, 50).foreground, colour::bright_white);
    for (int column = 1; column <= 50; ++column) EXPECT_EQ(screen.cell(1, column).background, colour::blue);
}

struct StatusCase {
    int kind;
    const char* text;
    int first_colour;
    bool hides_cursor;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << "kind " << c.kind; }

class StatusText : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusText, ShowsSixteenColumnsAtColumn52) {
    const StatusCase& c = GetParam();
    Screen screen;
    // The cursor is switched on first, so that a kind that hides it can be told from one that
    // leaves it alone.
    screen.show_cursor();
    show_status(screen, c.kind);
    EXPECT_EQ(screen.row_text(1, 52, 16), c.text);
    EXPECT_EQ(screen.cell(1, 52).foreground, c.first_colour);
    EXPECT_EQ(screen.cell(1, 52).background, colour::black);
    EXPECT_EQ(screen.cursor_visible(), !c.hides_cursor);
}

// Kinds 0 and 9 show no text: they blank the 16 columns, and like the other blinking kinds they
// hide the cursor.
INSTANTIATE_TEST_SUITE_P(Kinds, StatusText,
                         ::testing::Values(StatusCase{1, "Calculating ... ", colour::yellow + colour::blink, true},
                                           StatusCase{2, "Searching ...   ", colour::yellow + colour::blink, true},
                                           StatusCase{5, "Printing ...    ", colour::yellow + colour::blink, true},
                                           StatusCase{0, "                ", colour::yellow + colour::blink, true},
                                           StatusCase{9, "                ", colour::yellow + colour::blink, true},
                                           StatusCase{3, "  SPACE-BAR=EXIT", colour::yellow, false},
                                           StatusCase{4, "F1=HELP ESC=QUIT", colour::green, false}),
                         [](const auto& tested) {
                             // Kinds 0 and 9 share the same blank text, so the number is what
                             // keeps the names apart, as GoogleTest requires.
                             return testing::case_name("kind " + std::to_string(tested.param.kind) + " " +
                                                       tested.param.text);
                         });

TEST(StatusText, NormalStateHasQuitInWhite) {
    Screen screen;
    show_status(screen, status_normal);
    // "F1=HELP" takes columns 52 to 58, so 59 is the blank before "ESC" and white begins there at
    // the latest.
    EXPECT_EQ(screen.cell(1, 59).foreground, colour::white);
}

struct CentredCase {
    int length;
    int width;
    int first_column;
};

void PrintTo(const CentredCase& c, std::ostream* os) { *os << c.length << " in " << c.width; }

class CentredText : public ::testing::TestWithParam<CentredCase> {};

// Half the free space goes before the text, and a half column is rounded to the even number: 49 in
// 80 leaves 15.5, so 16 blanks and column 17; 46 in 47 leaves 0.5, so no blank and column 1.
// Rounding up would fail the second case, rounding down the first.
TEST_P(CentredText, HalvesGoToTheEvenNeighbour) {
    const CentredCase& c = GetParam();
    Screen screen;
    screen.move_cursor(5, 1);
    const std::string text(static_cast<std::size_t>(c.length), 'x');
    print_centred(screen, text, c.width);
    // Text longer than the width is cut to it, so 60 in 47 shows 47 characters and column 48 must
    // be blank.
    const int shown = std::min(c.length, c.width);
    EXPECT_EQ(screen.row_text(5, c.first_column, shown), std::string(static_cast<std::size_t>(shown), 'x'));
    if (c.first_column > 1) {
        EXPECT_EQ(screen.row_text(5, c.first_column - 1, 1), " ");
    }
    EXPECT_EQ(screen.row_text(5, c.first_column + shown, 1), " ");
}

INSTANTIATE_TEST_SUITE_P(Widths, CentredText,
                         ::testing::Values(CentredCase{49, 80, 17}, CentredCase{25, 80, 29}, CentredCase{46, 47, 1},
                                           CentredCase{45, 47, 2}, CentredCase{60, 47, 1}, CentredCase{0, 47, 24}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.length) + "In" + std::to_string(tested.param.width);
                         });

TEST(CentredText, OverLongTextKeepsItsFirstWidthCharacters) {
    Screen screen;
    screen.move_cursor(2, 1);
    print_centred(screen, "ABCDEFGHIJ", 4);
    EXPECT_EQ(screen.row_text(2, 1, 5), "ABCD ");
}

TEST(TitleScreen, PlacesBannerNameEmblemAndNoticeLines) {
    Screen screen;
    draw_title_screen(screen);
    // Columns 17 and 29 are what centring 49 and 25 characters in 80 columns gives.
    EXPECT_EQ(screen.row_text(14, 17, 49), "Astronomical Clock and Celestial Tracking Program");
    EXPECT_EQ(screen.row_text(15, 29, 25), "with Celestial Navigation");
    EXPECT_EQ(screen.cell(15, 29).foreground, colour::yellow);
    for (int row : {18, 19, 21}) {
        // Reading stops at column 69 because the emblem begins at 70 and would count as text in
        // rows 19 and 21.
        const std::string line = screen.row_text(row, 1, 69);
        EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "notice line at row " << row;
        EXPECT_EQ(screen.cell(row, 40).foreground, colour::bright_white);
    }
    // The emblem: six rows from row 19, column 70, in light green.
    for (int row = 19; row <= 24; ++row) EXPECT_EQ(screen.cell(row, 70).foreground, colour::light_green) << row;
    EXPECT_NE(screen.row_text(19, 70, 11).find_first_not_of(' '), std::string::npos);
    EXPECT_FALSE(screen.cursor_visible());
}

TEST(Banner, IsFortyEightColumnsOfFiveRows) {
    Screen screen;
    screen.move_cursor(6, 18);
    draw_banner(screen);
    EXPECT_EQ(screen.cursor_row(), 6);
    // Eight letters of 6 columns take columns 18 to 65; the cursor ends just after them, in the
    // banner's first row.
    EXPECT_EQ(screen.cursor_column(), 66);
    for (int row = 6; row <= 10; ++row) {
        EXPECT_EQ(screen.row_text(row, 1, 17), std::string(17, ' ')) << row;
        EXPECT_EQ(screen.row_text(row, 66, 15), std::string(15, ' ')) << row;
    }
    EXPECT_EQ(screen.row_text(5, 1, 80), std::string(80, ' '));
    EXPECT_EQ(screen.row_text(11, 1, 80), std::string(80, ' '));
    // Every letter has ink in its first row.
    for (int letter = 0; letter < 8; ++letter)
        EXPECT_NE(screen.row_text(6, 18 + 6 * letter, 5), "     ") << "letter " << letter;
}

}  // namespace
}  // namespace korvalis
