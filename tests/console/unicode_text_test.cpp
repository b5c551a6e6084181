/*
 * Checks how small letters are turned into capitals, how UTF-8 bytes are decoded into code points,
 * and how a text is cut after a number of letters, with accented and broken input as the cases
 * that matter.
 */
#include <gtest/gtest.h>

#include "console/unicode_text.h"

namespace korvalis {
namespace {

TEST(UnicodeText, LatinLettersHaveTheirCapitals) {
    const std::pair<char32_t, char32_t> cases[] = {
        {U'a', U'A'}, {U'z', U'Z'}, {U'ü', U'Ü'}, {U'ø', U'Ø'}, {U'ã', U'Ã'}, {U'þ', U'Þ'}, {U'ÿ', U'Ÿ'},
        {U'ā', U'Ā'}, {U'ı', U'İ'}, {U'ł', U'Ł'}, {U'ž', U'Ž'}, {U'ő', U'Ő'}, {U'ŷ', U'Ŷ'},
        // no capital of its own, or not a small letter
        {U'÷', U'÷'}, {U'ß', U'ß'}, {U'ĸ', U'ĸ'}, {U'Ü', U'Ü'}, {U'1', U'1'}, {U'Ł', U'Ł'}, {U'α', U'α'},
    };
    for (const auto& [small, capital] : cases) EXPECT_EQ(upper_letter(small), capital) << static_cast<int>(small);
    EXPECT_EQ(utf8_upper("Zürich Süd, Tromsø"), "ZÜRICH SÜD, TROMSØ");
}

TEST(UnicodeText, BrokenBytesStandForThemselvesAndPrefixesNeverSplitALetter) {
    EXPECT_EQ(code_points("a\xc3\xbc" "b"), U"aüb");
    // 0x81 is a continuation byte with no lead byte; decoding goes on at the r.
    EXPECT_EQ(code_points("Z\x81rich"), (std::u32string{U'Z', 0x81, U'r', U'i', U'c', U'h'}));
    EXPECT_EQ(code_points("\xc3"), std::u32string(1, 0xC3));  // cut short at the end
    // The limit counts letters: this result is three bytes long.
    EXPECT_EQ(utf8_prefix("Zürich", 2), "Zü");
    EXPECT_EQ(utf8_prefix("Zü", 22), "Zü");
    EXPECT_EQ(utf8_prefix("", 3), "");
}

}  // namespace
}  // namespace korvalis
