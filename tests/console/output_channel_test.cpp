/*
 * Checks the channel through which the print functions write, either to the screen at its cursor
 * or into a string. The print functions take only the channel, so the same calls serve both
 * targets. divert_to and write_to_screen switch by hand, and ChannelDiversion does it for a scope.
 * Diverted text stays in cp437, which is why the tests convert it before comparing it with UTF-8.
 */
#include "console/output_channel.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "console/text_forms.h"

namespace korvalis {
namespace {

class OutputChannelTest : public ::testing::Test {
protected:
    Screen screen;
    // Declared after the screen because members are constructed in order and the channel is built
    // on it.
    OutputChannel out{screen};
};

TEST_F(OutputChannelTest, WritesAtTheCursorInTheCurrentColours) {
    screen.set_colours(colour::yellow, colour::blue);
    screen.move_cursor(6, 10);
    print_angle(out, -5.123456, format_decimal_units);
    EXPECT_EQ(screen.row_text(6, 10, 12), "  -5.123456°");
    EXPECT_EQ(screen.cursor_row(), 6);
    // The text is 12 columns wide, so the cursor goes from 10 to 22 and the degree sign stands in
    // column 21.
    EXPECT_EQ(screen.cursor_column(), 22);
    EXPECT_EQ(screen.cell(6, 21).ch, 248);
    EXPECT_EQ(screen.cell(6, 12).foreground, screen.current_foreground());
    EXPECT_EQ(screen.cell(6, 12).background, screen.current_background());
}

TEST_F(OutputChannelTest, PrintFormsFollowOneAnotherOnTheScreen) {
    screen.move_cursor(4, 1);
    print_epoch(out, "J", 2000.0);
    out.write(" ");
    print_hours(out, 5 + 7 / 60.0 + 33.25 / 3600, format_sexagesimal);
    out.write(" ");
    print_seconds(out, 7.25);
    // Two blanks follow the epoch: one is written here, the other is the padding of the one-digit
    // hour.
    EXPECT_EQ(screen.row_text(4, 1, 25), "J2000.0  5:07:33.25 07.25");
}

TEST_F(OutputChannelTest, ADivertedChannelLeavesTheScreenAlone) {
    screen.move_cursor(4, 1);
    // Copied after the cursor move, so that any later difference comes from the diverted output.
    const Screen before = screen;
    std::string sink;
    out.divert_to(sink);
    EXPECT_FALSE(out.writes_to_screen());
    print_angle(out, 359.9999999, format_sexagesimal);
    out.end_line();
    print_epoch(out, "B", 1950.0);
    EXPECT_TRUE(screen == before);
    EXPECT_EQ(screen.cursor_column(), 1);
    // While diverted, end_line adds a newline to the string instead of moving the cursor.
    EXPECT_EQ(sink, angle_text(359.9999999, format_sexagesimal) + "\nB1950.0");
    EXPECT_EQ(utf8_from_cp437(sink.substr(0, sink.find('\n'))), " 360°00'00.00\"");

    out.write_to_screen();
    print_seconds(out, 33.29);
    EXPECT_EQ(screen.row_text(4, 1, 5), "33.29");
    // The 8 extra characters are the newline and "B1950.0"; the seconds printed after switching
    // back must not reach the string.
    EXPECT_EQ(sink.size(), angle_text(359.9999999, format_sexagesimal).size() + 8);
}

TEST_F(OutputChannelTest, ADiversionEndsWithItsScope) {
    std::string sink;
    {
        ChannelDiversion diversion(out, sink);
        out.write_utf8("RA ");
        print_hours(out, 6.752477, format_decimal_units);
    }
    EXPECT_TRUE(out.writes_to_screen());
    EXPECT_EQ(sink, "RA  6.752477h");
    screen.move_cursor(2, 2);
    out.write_utf8("°");
    EXPECT_EQ(screen.cell(2, 2).ch, 248);
}

TEST_F(OutputChannelTest, EndOfLineOnTheScreenGoesToTheNextRow) {
    screen.move_cursor(3, 30);
    out.write("ab");
    out.end_line();
    // The new row starts at column 1, not below column 30 where the text began.
    out.write("c");
    EXPECT_EQ(screen.row_text(3, 30, 2), "ab");
    EXPECT_EQ(screen.row_text(4, 1, 1), "c");
}

TEST_F(OutputChannelTest, NegativeHoursAndAnglesKeepTheirForms) {
    // The string is declared before the diversion and so outlives it.
    std::string sink;
    ChannelDiversion diversion(out, sink);
    print_hours(out, -5.125, format_sexagesimal);
    print_hours(out, -5.125, format_decimal_minutes);
    print_hours(out, -5.125, format_decimal_units);
    print_angle(out, -0.001, format_sexagesimal);
    print_angle(out, -45.5, format_decimal_minutes);
    // The hour forms with minutes drop the sign, while angles keep it even when the whole degrees
    // are 0: -0.001° is 3.6 seconds and prints as -0°00'03.60".
    EXPECT_EQ(utf8_from_cp437(sink), " 5:07:30.00 5:07.5000-5.125000h  -0°00'03.60\" -45°30.0000'");
}

}  // namespace
}  // namespace korvalis
