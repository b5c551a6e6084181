/*
 * Checks how help text is parsed into screens, and how the viewer copes with screens that are too
 * large or missing. The parsing tests give short texts to parse_help_book and compare titles, rows
 * and hint flags. The built-in text is parsed again and compared with the built-in book by its
 * number of screens. The last test passes an oversized book to a HelpSession: each then() gives
 * keys and a check of the screen, and run() comes after the last step.
 */
#include <gtest/gtest.h>

#include "help/help_book.h"
#include "help/help_layout.h"
#include "help/help_session.h"

namespace korvalis::help_test {
namespace {

std::vector<std::string> texts(const HelpScreen& screen) {
    std::vector<std::string> out;
    for (const auto& line : screen.lines) out.push_back(line.text);
    return out;
}

std::vector<bool> hints(const HelpScreen& screen) {
    std::vector<bool> out;
    for (const auto& line : screen.lines) out.push_back(line.hint);
    return out;
}

TEST(HelpBookFormat, ReadsMarkersTitlesRowsAndComments) {
    // The sample opens with a UTF-8 byte order mark and mixes CR LF with plain LF line ends;
    // neither may show up in an id, a title or a row.
    const HelpBook book = parse_help_book(
        "\xEF\xBB\xBF# a comment before any screen\r\n"
        "stray text outside a screen\r\n"
        "[F2]\r\n"
        "title: F2   Two  spaces kept\r\n"
        "first row\r\n"
        "\r\n"
        "# a comment between rows is no row\r\n"
        "  indented row   \r\n"
        "\r\n"
        "\r\n"
        "[F10.3]\n"
        "title:no blank\n"
        "title: a second title line is a row\n");
    ASSERT_EQ(book.screens.size(), 2u);
    const HelpScreen* f2 = book.find("F2");
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2->title, "F2   Two  spaces kept");
    // The empty line between rows stays as a row, but the two before the next marker are dropped.
    // Leading blanks are kept and trailing ones cut.
    EXPECT_EQ(texts(*f2), (std::vector<std::string>{"first row", "", "  indented row"}));
    const HelpScreen* chain = book.find("F10.3");
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->title, "no blank");
    EXPECT_EQ(texts(*chain), (std::vector<std::string>{"title: a second title line is a row"}));
    EXPECT_EQ(book.find("F3"), nullptr);
}

TEST(HelpBookFormat, AHintRunsOnOverItsIndentedLines) {
    const HelpBook book = parse_help_book(
        "[F4]\n"
        "body\n"
        "► hint one\n"
        "  goes on\n"
        "  and on\n"
        "body again\n"
        "  indented body\n"
        "► hint two\n"
        "\n"
        "  indented after an empty row\n");
    ASSERT_EQ(book.screens.size(), 1u);
    // The arrow row and its two indented rows are hints. The row "body again" ends the hint, so
    // the indented row after it is plain. An empty row ends a hint too, which leaves the last row
    // plain.
    EXPECT_EQ(hints(book.screens[0]), (std::vector<bool>{false, true, true, true, false, false, true, false, false}));
}

TEST(HelpBookFormat, ScreenIdsFollowTheMenu) {
    EXPECT_EQ(help_screen_id(1), "F1");
    EXPECT_EQ(help_screen_id(9), "F9");
    EXPECT_EQ(help_screen_id(10), "F10.1");
    EXPECT_EQ(help_chain_id(9), "F10.9");
}

TEST(HelpBookFormat, TheBuiltInBookIsTheCompiledTextFile) {
    EXPECT_TRUE(builtin_help_text().starts_with("# KORVAMAN help texts"));
    EXPECT_NE(builtin_help_text().find("[F10.9]"), std::string_view::npos);
    EXPECT_EQ(builtin_help_book().screens.size(), parse_help_book(builtin_help_text()).screens.size());
}

// A careless edit of the text (a long line, too many rows, a missing
// screen) must not draw over the frame or the prompts.
TEST(HelpBookFormat, TheViewerKeepsAnOverlongScreenInsideItsWindow) {
    std::string text = "[F2]\ntitle: F2   A title far too long for the window of the help\n";
    for (int row = 1; row <= 20; ++row) text += "row " + std::to_string(row) + " " + std::string(60, 'x') + "\n";
    text += "[F1]\n";
    for (int row = 1; row <= 10; ++row) text += std::string(70, 'n') + "\n";
    const HelpBook book = parse_help_book(text);
    HelpSession session(" 1", book);
    session.then({function_key(2)}, [](const Screen& screen) {
        for (int row = 4; row <= 24; ++row) {
            EXPECT_EQ(screen.row_text(row, 50, 1), "║") << "row " << row;
            EXPECT_EQ(screen.row_text(row, 51, 30), std::string(30, ' ')) << "row " << row;
        }
        // Body lines fill consecutive rows, so with row 16 at screen row 22 the first stands at
        // row 7. Rows 17 to 20 of the text are left out, and the prompt keeps row 23.
        EXPECT_EQ(screen.row_text(22, 3, 7), "row 16 ");
        EXPECT_EQ(screen.row_text(23, 2, 4), "    ");
        EXPECT_EQ(screen.row_text(23, 6, 41), "Press any key to return to main HELP menu");
    });
    // RETURN closes the screen before, then F1 opens the notices. Rows 12 to 19 take 8 of the 10
    // lines, and each line is cut at the border in column 50.
    session.then({return_key(), function_key(1)}, [](const Screen& screen) {
        EXPECT_EQ(screen.row_text(12, 1, 3), "║nn");
        EXPECT_EQ(screen.row_text(12, 49, 2), "n║");
        EXPECT_EQ(screen.row_text(20, 2, 48), std::string(48, ' ')) << "notices stop at row 19";
        EXPECT_EQ(screen.row_text(21, 10, 33), "Version 9117       April 22, 1991");
    });
    session.then({return_key(), function_key(3)}, [](const Screen& screen) {
        EXPECT_EQ(screen.row_text(5, 2, 48), std::string(48, ' ')) << "a missing screen shows an empty window";
        EXPECT_EQ(screen.row_text(23, 6, 41), "Press any key to return to main HELP menu");
    });
    // The marker moves to the line after the key last shown, here from F3 to 4, even though that
    // screen was missing.
    session.then({return_key()}, [](const Screen& screen) { EXPECT_EQ(marker_line(screen), 4); });
    session.run();
}

}  // namespace
}  // namespace korvalis::help_test
