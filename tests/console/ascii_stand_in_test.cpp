// On a terminal without UTF-8 each cp437 cell is shown as one ASCII character,
// so a frame or a degree sign never drops a column and shifts the row.
#include <gtest/gtest.h>

#include "console/cp437.h"

namespace korvalis {
namespace {

TEST(AsciiStandIn, EveryByteIsOnePrintableAsciiCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const char shown = ascii_stand_in(static_cast<std::uint8_t>(byte));
        EXPECT_GE(shown, 32) << byte;
        EXPECT_LT(shown, 127) << byte;
    }
}

TEST(AsciiStandIn, FramesDegreesAndArrowsLookAlike) {
    const struct {
        const char* utf8;
        char shown;
    } cases[] = {{"A", 'A'},  {"°", 'o'}, {"─", '-'}, {"═", '-'}, {"│", '|'}, {"║", '|'}, {"╔", '+'},
                 {"┘", '+'}, {"►", '>'}, {"◄", '<'}, {"█", '#'}, {"α", 'a'}, {"♦", '*'}};
    for (const auto& c : cases) {
        const std::string bytes = cp437(c.utf8);
        ASSERT_EQ(bytes.size(), 1u) << c.utf8;
        EXPECT_EQ(ascii_stand_in(static_cast<std::uint8_t>(bytes[0])), c.shown) << c.utf8;
    }
}

}  // namespace
}  // namespace korvalis
