#include "console/key_decoder.h"

#include <string>
#include <vector>

namespace korvalis {
namespace {

enum Modifier { plain, shift, alt, ctrl };

// xterm's modifier parameter: 1 + (shift 1, alt 2, ctrl 4).
Modifier modifier_of(int parameter) {
    if (parameter <= 1) return plain;
    const int bits = parameter - 1;
    if (bits & 4) return ctrl;
    if (bits & 2) return alt;
    if (bits & 1) return shift;
    return plain;
}

// Function key n (1-12) with a modifier, as its PC scan code.
Key function_key(int n, Modifier modifier) {
    if (n >= 11) return Key::extended(n == 11 ? scan::f11 : scan::f12);  // only plain F11/F12 exist on the PC table
    switch (modifier) {
        case shift: return Key::extended(scan::shift_f1 + n - 1);
        case alt: return Key::extended(scan::alt_f1 + n - 1);
        case ctrl: return Key::extended(scan::ctrl_f1 + n - 1);
        default: return Key::extended(scan::f1 + n - 1);
    }
}

// The number of "ESC [ n ~" sequences: VT220 editing and function keys.
Key tilde_key(int number, Modifier modifier) {
    switch (number) {
        case 1: case 7: return Key::extended(scan::home);
        case 2: return Key::extended(scan::insert);
        case 3: return Key::extended(scan::del);
        case 4: case 8: return Key::extended(scan::end);
        case 5: return Key::extended(scan::page_up);
        case 6: return Key::extended(scan::page_down);
        case 11: return function_key(1, modifier);
        case 12: return function_key(2, modifier);
        case 13: return function_key(3, modifier);
        case 14: return function_key(4, modifier);
        case 15: return function_key(5, modifier);
        case 17: return function_key(6, modifier);
        case 18: return function_key(7, modifier);
        case 19: return function_key(8, modifier);
        case 20: return function_key(9, modifier);
        case 21: return function_key(10, modifier);
        case 23: return function_key(11, modifier);
        case 24: return function_key(12, modifier);
        // rxvt and the Linux console: SHIFT-F3 ... SHIFT-F10 are their F13 ... F20.
        case 25: return function_key(3, shift);
        case 26: return function_key(4, shift);
        case 28: return function_key(5, shift);
        case 29: return function_key(6, shift);
        case 31: return function_key(7, shift);
        case 32: return function_key(8, shift);
        case 33: return function_key(9, shift);
        case 34: return function_key(10, shift);
        default: return {};
    }
}

// The final letter of "ESC [ ... X" or "ESC O X".
Key letter_key(char final, Modifier modifier) {
    switch (final) {
        case 'A': return Key::extended(scan::up);
        case 'B': return Key::extended(scan::down);
        case 'C': return Key::extended(scan::right);
        case 'D': return Key::extended(scan::left);
        case 'H': return Key::extended(scan::home);
        case 'F': return Key::extended(scan::end);
        case 'P': return function_key(1, modifier);
        case 'Q': return function_key(2, modifier);
        case 'R': return function_key(3, modifier);
        case 'S': return function_key(4, modifier);
        case 'M': return Key::character(key_return);  // keypad Enter in application mode
        default: return {};
    }
}

std::vector<int> parameters_of(std::string_view text) {
    std::vector<int> numbers;
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (value < 10000) value = value * 10 + (c - '0');
            any = true;
        } else if (c == ';') {
            numbers.push_back(any ? value : 1);
            value = 0;
            any = false;
        }
    }
    if (any) numbers.push_back(value);
    return numbers;
}

bool is_final_byte(char c) { return c >= 0x40 && c <= 0x7E; }


// The sequence after any ESC typed before it: "ESC ESC ESC [ 1 1 ~" is the
// prefix count 2 and the sequence "ESC [ 1 1 ~".
struct Prefixed {
    int prefixes = 0;
    std::string_view sequence;
};

Prefixed split_prefixes(std::string_view bytes) {
    Prefixed split;
    while (split.prefixes < 2 && bytes.size() > 1 && bytes[1] == '\x1b') {
        ++split.prefixes;
        bytes.remove_prefix(1);
    }
    split.sequence = bytes;
    return split;
}

// The built-in grammar: CSI and SS3 sequences, the Linux console's "ESC [ [ x".
SequenceState grammar_state(std::string_view bytes) {
    if (bytes.size() == 1) return SequenceState::incomplete;
    const char introducer = bytes[1];
    if (introducer == 'O') return bytes.size() > 2 ? SequenceState::complete : SequenceState::incomplete;
    if (introducer != '[') return SequenceState::complete;  // ESC followed by a plain key
    if (bytes.size() > 2 && bytes[2] == '[') return bytes.size() > 3 ? SequenceState::complete : SequenceState::incomplete;
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        if (is_final_byte(bytes[i])) return i + 1 == bytes.size() ? SequenceState::complete : SequenceState::invalid;
        if (!(bytes[i] >= 0x20 && bytes[i] <= 0x3F)) return SequenceState::invalid;
    }
    return SequenceState::incomplete;
}

Key built_in_key(std::string_view rest) {
    if (rest.size() >= 2 && rest[0] == 'O') {
        // SS3: "ESC O P"; some terminals put the modifier in between ("ESC O 2 P").
        const char final = rest.back();
        Modifier modifier = plain;
        if (rest.size() == 3 && rest[1] >= '2' && rest[1] <= '8') modifier = modifier_of(rest[1] - '0');
        return letter_key(final, modifier);
    }
    if (rest.size() >= 2 && rest[0] == '[') {
        if (rest.size() == 3 && rest[1] == '[') {  // the Linux console's F1-F5
            const char letter = rest[2];
            if (letter >= 'A' && letter <= 'E') return function_key(letter - 'A' + 1, plain);
            return {};
        }
        const char final = rest.back();
        const auto parameters = parameters_of(rest.substr(1, rest.size() - 2));
        Modifier modifier = plain;
        if (parameters.size() >= 2) modifier = modifier_of(parameters[1]);
        if (final == '~') return parameters.empty() ? Key{} : tilde_key(parameters[0], modifier);
        return letter_key(final, modifier);
    }
    return {};  // ALT with a plain key: not used by the key tables
}

// ESC typed before a plain F1...F10: one ESC makes it ALT-Fn, two SHIFT-Fn.
Key with_prefixes(Key key, int prefixes) {
    if (prefixes == 0 || !key.is_extended() || key.code < scan::f1 || key.code > scan::f10) return key;
    const int n = key.code - scan::f1 + 1;
    return function_key(n, prefixes == 1 ? alt : shift);
}

const KeySequences& built_in_only() {
    static const KeySequences table;
    return table;
}

}  // namespace

void KeySequences::add(std::string sequence, Key key) {
    if (sequence.size() < 2 || sequence[0] != '\x1b' || sequence[1] == '\x1b' || key.none()) return;
    known_.insert_or_assign(std::move(sequence), key);
}

SequenceState KeySequences::state(std::string_view bytes) const {
    if (bytes.empty() || bytes[0] != '\x1b') return SequenceState::invalid;
    const Prefixed split = split_prefixes(bytes);
    const std::string_view sequence = split.sequence;
    if (sequence.size() == 1) return SequenceState::incomplete;
    if (known_.find(sequence) != known_.end()) return SequenceState::complete;
    if (bytes.size() > 32) return SequenceState::invalid;  // never endless
    const SequenceState grammar = grammar_state(sequence);
    if (grammar == SequenceState::complete) return grammar;
    // A sequence of the terminal's own that the grammar does not know the
    // end of (rxvt's "ESC [ 2 3 $").
    const auto next = known_.lower_bound(sequence);
    if (next != known_.end() && next->first.size() > sequence.size() && next->first.starts_with(sequence))
        return SequenceState::incomplete;
    return grammar;
}

Key KeySequences::decode(std::string_view bytes) const {
    if (bytes.empty() || bytes[0] != '\x1b') return {};
    const Prefixed split = split_prefixes(bytes);
    const std::string_view sequence = split.sequence;
    if (sequence.size() == 1) return Key::character(key_escape);  // ESC, or ESC ESC: the ESC key
    if (const auto found = known_.find(sequence); found != known_.end()) return with_prefixes(found->second, split.prefixes);
    return with_prefixes(built_in_key(sequence.substr(1)), split.prefixes);
}

SequenceState escape_sequence_state(std::string_view bytes) { return built_in_only().state(bytes); }

Key decode_escape_sequence(std::string_view bytes) { return built_in_only().decode(bytes); }

std::vector<std::pair<std::string, Key>> terminal_function_keys(
    const std::function<std::string(const std::string& name)>& capability) {
    std::vector<std::pair<std::string, Key>> keys;
    const auto add = [&](int number, Key key) {
        std::string sequence = capability("kf" + std::to_string(number));
        if (!sequence.empty()) keys.emplace_back(std::move(sequence), key);
    };
    const std::string f13 = capability("kf13");
    // xterm's manner writes the modifier into the sequence: "ESC [ 1 ; 2 P".
    const bool blocks_of_twelve = f13.find(";2") != std::string::npos || f13 == "\x1bO2P";
    if (f13.empty() || blocks_of_twelve) {
        for (int n = 1; n <= 12; ++n) add(n, function_key(n, plain));
        if (!blocks_of_twelve) return keys;
        for (int n = 1; n <= 10; ++n) {
            add(12 + n, function_key(n, shift));
            add(24 + n, function_key(n, ctrl));
            add(48 + n, function_key(n, alt));
        }
        return keys;
    }
    for (int n = 1; n <= 10; ++n) {
        add(n, function_key(n, plain));
        add(10 + n, function_key(n, shift));
    }
    return keys;
}

Key decode_plain_byte(unsigned char byte) {
    switch (byte) {
        case '\r':
        case '\n': return Key::character(key_return);
        case 127: return Key::character(key_backspace);
        default: return Key::character(byte);
    }
}

}  // namespace korvalis
