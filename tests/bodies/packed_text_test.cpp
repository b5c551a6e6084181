/*
 * Checks the packing of text into six-bit values, four characters to three bytes with the high
 * bits first, each value being the character's code less 32. Packing and unpacking are first held
 * against fixed bytes and then against each other, so an error shared by both cannot hide in a
 * round trip.
 */
#include <gtest/gtest.h>

#include <array>

#include "bodies/packed_text.h"

namespace korvalis {
namespace {

// The example of the catalog's text packing: HALE is the values 40, 33, 44, 37.
constexpr std::array<std::byte, 3> hale{std::byte{0xA2}, std::byte{0x1B}, std::byte{0x25}};

TEST(PackedText, HaleUnpacksFromItsThreeBytes) { EXPECT_EQ(unpack_text(hale), "HALE"); }

TEST(PackedText, HalePacksToTheSameThreeBytes) {
    const std::vector<std::byte> packed = pack_text("HALE", 3);
    ASSERT_EQ(packed.size(), 3u);
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), hale.begin()));
    EXPECT_EQ(pack_text("hale", 3), packed);
}

// Value 0 is the blank, so 12 zero bytes give 16 blanks and not an empty text.
TEST(PackedText, AllZeroFieldIsBlanksAndEmptyFieldIsEmpty) {
    const std::array<std::byte, 12> zeros{};
    EXPECT_EQ(unpack_text(zeros), std::string(16, ' '));
    EXPECT_EQ(unpack_text(std::span<const std::byte>{}), "");
}

TEST(PackedText, TextsArePaddedWithBlanksAndCutToTheirField) {
    EXPECT_EQ(unpack_text(pack_text("CERES", 12)), "CERES           ");
    EXPECT_EQ(unpack_text(pack_text("A VERY LONG NAME INDEED", 12)), "A VERY LONG NAME");
    EXPECT_EQ(unpack_text(pack_text("", 9)), std::string(12, ' '));
}

// These 64 codes at six bits each fill exactly 48 bytes.
TEST(PackedText, EveryCodeFrom32To95SurvivesTheRoundTrip) {
    std::string all;
    for (int c = 32; c < 96; ++c) all += static_cast<char>(c);
    EXPECT_EQ(unpack_text(pack_text(all, 48)), all);
}

// Five bytes hold one group of three; the two left over cannot make another.
TEST(PackedText, BytesAfterTheLastWholeGroupAreIgnored) {
    const std::array<std::byte, 5> bytes{std::byte{0xA2}, std::byte{0x1B}, std::byte{0x25}, std::byte{0xFF},
                                         std::byte{0xFF}};
    EXPECT_EQ(unpack_text(bytes), "HALE");
}

}  // namespace
}  // namespace korvalis
