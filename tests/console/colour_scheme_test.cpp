/*
 * Checks the colour tables built for each scheme option and how a screen applies them when it
 * prints. A scheme maps 16 foreground and 8 background numbers; blinking adds 16 to a foreground
 * and is carried across the mapping. Options 0, 2 and 3 turn every background to 0, and options
 * outside 0 to 3 behave like option 1.
 */
#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/screen.h"

namespace korvalis {
namespace {

// One option with the 16 foregrounds it must give, indexed by the named colour, and what a red
// background becomes.
struct SchemeCase {
    int option;
    std::array<int, 16> foreground;
    int background_of_red;
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << "option " << c.option; }

class ColourSchemeTest : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(ColourSchemeTest, MapsEveryNamedColour) {
    const SchemeCase& c = GetParam();
    const ColourScheme scheme = build_colour_scheme(c.option);
    for (int named = 0; named < 16; ++named) {
        EXPECT_EQ(scheme.foreground[static_cast<std::size_t>(named)], c.foreground[static_cast<std::size_t>(named)])
            << "colour " << named;
        // Blinking survives every scheme.
        EXPECT_EQ(scheme.map_foreground(named + colour::blink), c.foreground[static_cast<std::size_t>(named)] + 16);
    }
    for (int named = 0; named < 8; ++named) {
        const int expected = (c.option < 0 || c.option > 3 || c.option == 1) ? named : 0;
        EXPECT_EQ(scheme.background[static_cast<std::size_t>(named)], expected) << "background " << named;
    }
    EXPECT_EQ(scheme.map_background(colour::red), c.background_of_red);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ColourSchemeTest,
    ::testing::Values(SchemeCase{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 4},
                      SchemeCase{0, {0, 7, 7, 7, 7, 7, 7, 7, 7, 15, 15, 15, 15, 15, 15, 15}, 0},
                      SchemeCase{2, {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0},
                      SchemeCase{3, {0, 2, 2, 2, 2, 2, 2, 2, 2, 10, 10, 10, 10, 10, 10, 10}, 0},
                      // Any other option builds COLOR.
                      SchemeCase{7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 4}),
    [](const auto& tested) {
        switch (tested.param.option) {
        // Each return must be a std::string, because a lambda without a written return type needs
        // one type for all its returns and the default case builds a string.
        case 0: return std::string("Mono");
        case 1: return std::string("Colour");
        case 2: return std::string("Red");
        case 3: return std::string("Green");
        default: return "Option" + std::to_string(tested.param.option);
        }
    });

TEST(ColourScheme, MonoDrawsAWindowOnRedAsBrightWhiteOnBlackAndBlinkStillBlinks) {
    Screen screen;
    screen.set_scheme(build_colour_scheme(0));
    screen.set_colours(colour::bright_white, colour::red);
    screen.print("x");
    EXPECT_EQ(screen.cell(1, 1).foreground, 15);
    EXPECT_EQ(screen.cell(1, 1).background, 0);
    screen.set_colours(colour::red + colour::blink, colour::black);
    screen.print("y");
    // Red maps to 7 and blink adds 16, so the cell holds 23.
    EXPECT_EQ(screen.cell(1, 2).foreground, 7 + 16);
}

TEST(ColourScheme, SwitchingSchemeRebuildsBothTables) {
    Screen screen;
    screen.set_scheme(build_colour_scheme(3));
    // Scheme 3 turns backgrounds to 0, so a table left over from it would show below as 0 in place
    // of magenta.
    screen.set_scheme(build_colour_scheme(1));
    screen.set_colours(colour::yellow, colour::magenta);
    screen.print("z");
    EXPECT_EQ(screen.cell(1, 1).foreground, colour::yellow);
    EXPECT_EQ(screen.cell(1, 1).background, colour::magenta);
}

}  // namespace
}  // namespace korvalis
