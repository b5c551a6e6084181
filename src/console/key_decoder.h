#pragma once
// Terminal key sequences (xterm, VT220, rxvt, the Linux console, tmux) decoded
// to the PC keys the key tables use. This is the one place that knows them.
#include <string_view>

#include "console/keys.h"

namespace korvalis {

enum class SequenceState { incomplete, complete, invalid };

// Whether the bytes so far (starting with ESC) form a whole sequence.
SequenceState escape_sequence_state(std::string_view bytes);

// A whole escape sequence as a key: an extended key for the function and
// cursor keys, ESC itself for a lone ESC, nothing for sequences we do not use.
Key decode_escape_sequence(std::string_view bytes);

// A plain byte as a key: RETURN for CR or LF, backspace for DEL.
Key decode_plain_byte(unsigned char byte);

}  // namespace korvalis
