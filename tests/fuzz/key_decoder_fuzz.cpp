// libFuzzer target: any bytes arriving from the terminal, split into keys the
// way the curses terminal splits them: an ESC starts a sequence that grows
// until it is whole or cannot become one. No sequence may grow past its
// bound, and a whole one decodes to a key the key tables know or to none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/key_decoder.h"
#include "fuzz_support.h"

namespace {

using korvalis::fuzz::require;

constexpr std::size_t longest_sequence = 34;  // ESC ESC and the 32 bytes of a CSI

void require_known(const korvalis::Key& key) {
    if (key.is_character()) require(key.code >= 0 && key.code <= 255);
    if (key.is_extended()) require(key.code > 0 && key.code <= 255);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at < size) {
        if (data[at] != 0x1b) {
            require_known(korvalis::decode_plain_byte(data[at]));
            ++at;
            continue;
        }
        std::string bytes(1, '\x1b');
        ++at;
        while (korvalis::escape_sequence_state(bytes) == korvalis::SequenceState::incomplete && at < size) {
            bytes.push_back(static_cast<char>(data[at++]));
            require(bytes.size() <= longest_sequence);
        }
        const korvalis::Key key = korvalis::decode_escape_sequence(bytes);
        require_known(key);
        if (bytes == "\x1b") require(key.is(korvalis::key_escape));
    }
    return 0;
}
