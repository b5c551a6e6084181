#include "console/key_decoder.h"

#include <array>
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

}  // namespace

SequenceState escape_sequence_state(std::string_view bytes) {
    if (bytes.empty() || bytes[0] != '\x1b') return SequenceState::invalid;
    if (bytes.size() == 1) return SequenceState::incomplete;
    std::size_t start = 1;
    if (bytes[1] == '\x1b') {  // ESC as an ALT prefix
        if (bytes.size() == 2) return SequenceState::incomplete;
        start = 2;
    }
    const char introducer = bytes[start];
    if (introducer == 'O') return bytes.size() > start + 1 ? SequenceState::complete : SequenceState::incomplete;
    if (introducer != '[') return SequenceState::complete;  // ESC followed by a plain key
    // The Linux console's F1-F5: ESC [ [ A ... ESC [ [ E.
    if (bytes.size() > start + 1 && bytes[start + 1] == '[')
        return bytes.size() > start + 2 ? SequenceState::complete : SequenceState::incomplete;
    for (std::size_t i = start + 1; i < bytes.size(); ++i) {
        if (is_final_byte(bytes[i])) return i + 1 == bytes.size() ? SequenceState::complete : SequenceState::invalid;
        if (!(bytes[i] >= 0x20 && bytes[i] <= 0x3F)) return SequenceState::invalid;
    }
    return bytes.size() > 32 ? SequenceState::invalid : SequenceState::incomplete;
}

Key decode_escape_sequence(std::string_view bytes) {
    if (bytes == "\x1b") return Key::character(key_escape);
    if (bytes.size() < 2 || bytes[0] != '\x1b') return {};
    Modifier prefix = plain;
    std::string_view rest = bytes.substr(1);
    if (rest[0] == '\x1b') {
        if (rest.size() == 1) return Key::character(key_escape);
        prefix = alt;
        rest = rest.substr(1);
    }
    if (rest.size() >= 2 && rest[0] == 'O') {
        // SS3: "ESC O P"; some terminals put the modifier in between ("ESC O 2 P").
        const char final = rest.back();
        Modifier modifier = prefix;
        if (rest.size() == 3 && rest[1] >= '2' && rest[1] <= '8') modifier = modifier_of(rest[1] - '0');
        return letter_key(final, modifier);
    }
    if (rest.size() >= 2 && rest[0] == '[') {
        if (rest.size() == 3 && rest[1] == '[') {  // the Linux console's F1-F5
            const char letter = rest[2];
            if (letter >= 'A' && letter <= 'E') return function_key(letter - 'A' + 1, prefix);
            return {};
        }
        const char final = rest.back();
        const auto parameters = parameters_of(rest.substr(1, rest.size() - 2));
        Modifier modifier = prefix;
        if (parameters.size() >= 2) modifier = modifier_of(parameters[1]);
        if (final == '~') return parameters.empty() ? Key{} : tilde_key(parameters[0], modifier);
        return letter_key(final, modifier);
    }
    return {};  // ALT with a plain key: not used by the key tables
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
