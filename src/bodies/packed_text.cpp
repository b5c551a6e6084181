/*
 * Converts text to and from groups of three bytes, each holding four six-bit codes from the high
 * bits down. Both directions rely on the same bit layout and offset, so they must be changed
 * together.
 */
#include "bodies/packed_text.h"

#include <array>
#include <cstdint>

namespace korvalis {

namespace {

constexpr int code_offset = 32;

char character_of(unsigned six_bits) { return static_cast<char>(six_bits + code_offset); }

unsigned six_bits_of(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The mask wraps codes outside the range: "~" (126) gives 94, then 30, and unpacks as ">".
    return static_cast<unsigned>(static_cast<unsigned char>(c) - code_offset) & 63u;
}

}  // namespace

std::string unpack_text(std::span<const std::byte> bytes) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4);
    for (std::size_t i = 0; i + 3 <= bytes.size(); i += 3) {
        const auto b1 = std::to_integer<unsigned>(bytes[i]);
        const auto b2 = std::to_integer<unsigned>(bytes[i + 1]);
        const auto b3 = std::to_integer<unsigned>(bytes[i + 2]);
        text += character_of(b1 >> 2);
        text += character_of(((b1 & 3u) << 4) | (b2 >> 4));
        text += character_of(((b2 & 15u) << 2) | (b3 >> 6));
        text += character_of(b3 & 63u);
    }
    return text;
}

std::vector<std::byte> pack_text(std::string_view text, std::size_t field_bytes) {
    const std::size_t characters = field_bytes / 3 * 4;
    std::vector<std::byte> bytes;
    bytes.reserve(field_bytes);
    for (std::size_t i = 0; i < characters; i += 4) {
        std::array<unsigned, 4> k{};
        for (std::size_t j = 0; j < 4; ++j) k[j] = six_bits_of(i + j < text.size() ? text[i + j] : ' ');
        // "ABCD" has the codes 33, 34, 35 and 36 and packs into the bytes 134, 40 and 228;
        // unpack_text reverses these shifts.
        bytes.push_back(static_cast<std::byte>((k[0] << 2) | (k[1] >> 4)));
        bytes.push_back(static_cast<std::byte>(((k[1] & 15u) << 4) | (k[2] >> 2)));
        bytes.push_back(static_cast<std::byte>(((k[2] & 3u) << 6) | k[3]));
    }
    return bytes;
}

}  // namespace korvalis
