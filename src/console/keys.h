#pragma once
// A key as the key poll returns it: nothing, one character, or an extended key
// named by its PC keyboard scan code.
namespace korvalis {

namespace scan {
inline constexpr int f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67, f10 = 68;
inline constexpr int shift_f1 = 84;   // SHIFT-F1 84 ... SHIFT-F10 93
inline constexpr int ctrl_f1 = 94;    // CTRL-F1 94 ... CTRL-F10 103
inline constexpr int alt_f1 = 104;    // ALT-F1 104 ... ALT-F10 113
inline constexpr int home = 71, up = 72, page_up = 73, left = 75, right = 77, end = 79, down = 80,
                     page_down = 81, insert = 82, del = 83;
inline constexpr int f11 = 133, f12 = 134;
constexpr int shift_f(int n) { return shift_f1 + n - 1; }
constexpr int alt_f(int n) { return alt_f1 + n - 1; }
constexpr int f(int n) { return f1 + n - 1; }
}  // namespace scan

inline constexpr int key_escape = 27;
inline constexpr int key_return = 13;
inline constexpr int key_backspace = 8;

struct Key {
    enum class Kind { none, character, extended };
    Kind kind = Kind::none;
    int code = 0;  // the character (0-255) or the scan code
    // The Unicode character typed, when the terminal sent one beyond ASCII:
    // `code` is then its cp437 byte, or '?' where the code page has none.
    char32_t typed = 0;

    static Key character(int c) { return {Kind::character, c}; }
    static Key extended(int scan_code) { return {Kind::extended, scan_code}; }
    static Key typed_character(int cp437_byte, char32_t code_point) { return {Kind::character, cp437_byte, code_point}; }

    bool none() const { return kind == Kind::none; }
    bool is_character() const { return kind == Kind::character; }
    bool is_extended() const { return kind == Kind::extended; }
    bool is(int c) const { return is_character() && code == c; }
    bool is_scan(int s) const { return is_extended() && code == s; }
    // One-character keys are compared upper-cased. Anything but a character
    // is 0, so an arrow or function key (whose scan code may equal a
    // letter's code) never answers a one-key prompt as that letter.
    int upper() const {
        if (!is_character()) return 0;
        return (code >= 'a' && code <= 'z') ? code - 32 : code;
    }
    bool operator==(const Key&) const = default;
};

}  // namespace korvalis
