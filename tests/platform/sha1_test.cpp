// SHA-1 against the examples of FIPS 180-2 (appendix A) and the empty text.
#include <gtest/gtest.h>

#include <string>

#include "platform/sha1.h"

namespace korvalis {
namespace {

TEST(Sha1, TheStandardsExamples) {
    using Words = std::array<std::uint32_t, 5>;
    EXPECT_EQ(sha1_words("abc"), (Words{0xa9993e36, 0x4706816a, 0xba3e2571, 0x7850c26c, 0x9cd0d89d}));
    EXPECT_EQ(sha1_words(""), (Words{0xda39a3ee, 0x5e6b4b0d, 0x3255bfef, 0x95601890, 0xafd80709}));
    // 56 bytes: the length no longer fits the first block.
    EXPECT_EQ(sha1_words("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              (Words{0x84983e44, 0x1c3bd26e, 0xbaae4aa1, 0xf95129e5, 0xe54670f1}));
    EXPECT_EQ(sha1_words(std::string(1000000, 'a')),
              (Words{0x34aa973c, 0xd4c4daa4, 0xf61eeb2b, 0xdbad2731, 0x6534016f}));
}

}  // namespace
}  // namespace korvalis
