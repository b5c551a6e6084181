#pragma once
// Terminal key sequences (xterm, VT220, rxvt, the Linux console, tmux) decoded
// to the PC keys the key tables use. This is the one place that knows them.
//
// ESC typed before a function key (both within the escape wait) is the
// Meta-as-ESC-prefix convention: ESC Fn is ALT-Fn, ESC ESC Fn is SHIFT-Fn, for
// desktops and consoles that keep those keys for themselves.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/keys.h"

namespace korvalis {

enum class SequenceState { incomplete, complete, invalid };

// The built-in table together with the sequences a terminal's own
// description names (which win where the two differ).
class KeySequences {
public:
    void add(std::string sequence, Key key);
    // Whether the bytes so far (starting with ESC) form a whole sequence.
    SequenceState state(std::string_view bytes) const;
    // A whole escape sequence as a key: an extended key for the function and
    // cursor keys, ESC itself for a lone ESC, nothing for sequences we do not use.
    Key decode(std::string_view bytes) const;

private:
    std::map<std::string, Key, std::less<>> known_;
};

// The built-in table alone.
SequenceState escape_sequence_state(std::string_view bytes);
Key decode_escape_sequence(std::string_view bytes);

// The function keys a terminal description names (kf1 ... kf63), as the PC
// keys they stand for. `capability` gives a capability's string, empty when
// the terminal has none. Descriptions in the VT220 manner (rxvt, the Linux
// console) number SHIFT-F1...F10 as kf11...kf20; those in the xterm manner
// give each modifier a block of twelve (kf13 SHIFT-F1, kf25 CTRL-F1, kf49
// ALT-F1).
std::vector<std::pair<std::string, Key>> terminal_function_keys(
    const std::function<std::string(const std::string& name)>& capability);

// A plain byte as a key: RETURN for CR or LF, backspace for DEL.
Key decode_plain_byte(unsigned char byte);

}  // namespace korvalis
