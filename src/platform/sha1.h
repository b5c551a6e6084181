#pragma once
// SHA-1 (FIPS 180-4), for the checksum tzdata's leap-second list carries; not
// for anything that needs a secure hash.
#include <array>
#include <cstdint>
#include <string_view>

namespace korvalis {

// The digest as five 32-bit words, the way leap-seconds.list writes it.
std::array<std::uint32_t, 5> sha1_words(std::string_view data);

}  // namespace korvalis
