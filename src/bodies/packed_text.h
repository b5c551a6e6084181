#pragma once
// The packed text of the minor-planet catalog: four characters of codes 32
// to 95 (blank, digits, upper-case letters, punctuation) in every three bytes.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

// 3k bytes give 4k characters; bytes left over after the last whole group
// are ignored.
std::string unpack_text(std::span<const std::byte> bytes);

// The text upper-cased, padded with blanks (or cut) to 4 characters for
// every 3 bytes of a field of `field_bytes` (a multiple of 3), and packed.
// A character outside codes 32-95 is stored by its low six bits after the
// offset, as the packing rule has it.
std::vector<std::byte> pack_text(std::string_view text, std::size_t field_bytes);

}  // namespace korvalis
