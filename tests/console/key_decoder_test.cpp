/*
 * Checks how the bytes a terminal sends become PC keys. For built-in sequences one function says
 * whether the bytes so far are a complete, incomplete or invalid key, and another turns them into
 * a Key, so each test pins one or both answers. The later tests pass lookup functions, standing in
 * for terminfo, to terminal_function_keys and load the result into a KeySequences, which answers
 * the same two questions with the terminal's own keys added. The last test covers how the wait
 * after an ESC is read from a setting.
 */
#include <gtest/gtest.h>

#include "console/key_decoder.h"
#include "support/case_name.h"

#include <string>
#include <utility>
#include <vector>

namespace korvalis {
namespace {

struct SequenceCase {
    const char* bytes;
    Key key;
};

// GoogleTest finds this overload by argument type. ESC is written as a word, because the raw byte
// in a failure report would act on the terminal that shows it.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    for (const char* p = c.bytes; *p; ++p) *os << (*p == '\x1b' ? std::string("ESC") : std::string(1, *p));
}

class EscapeSequences : public ::testing::TestWithParam<SequenceCase> {};

// Both answers matter: a sequence that stands for no key must still be complete, so that its bytes
// are taken as one unit and not read as typed characters.
TEST_P(EscapeSequences, DecodeToPcKeys) {
    const std::string bytes = GetParam().bytes;
    EXPECT_EQ(escape_sequence_state(bytes), SequenceState::complete);
    EXPECT_EQ(decode_escape_sequence(bytes), GetParam().key);
}

Key ext(int code) { return Key::extended(code); }

// Plain F1 to F10 are 59 to 68, SHIFT starts at 84, CTRL at 94 and ALT at 104. The number after
// the semicolon is the modifier: 2 is SHIFT, 3 ALT, 5 CTRL. So ESC [1;3R is ALT-F3, 104 + 2 = 106,
// and ESC [17;2~ is SHIFT-F6, 84 + 5 = 89. Cursor keys drop both modifier and prefix, so CTRL-Up
// is still 72.
INSTANTIATE_TEST_SUITE_P(
    Terminals, EscapeSequences,
    ::testing::Values(
        // xterm and tmux
        SequenceCase{"\x1bOP", ext(59)}, SequenceCase{"\x1bOS", ext(62)}, SequenceCase{"\x1b[15~", ext(63)},
        SequenceCase{"\x1b[17~", ext(64)}, SequenceCase{"\x1b[21~", ext(68)}, SequenceCase{"\x1b[1;2P", ext(84)},
        SequenceCase{"\x1b[1;2R", ext(86)}, SequenceCase{"\x1b[17;2~", ext(89)}, SequenceCase{"\x1b[20;2~", ext(92)},
        SequenceCase{"\x1b[1;3R", ext(106)}, SequenceCase{"\x1b[15;3~", ext(108)}, SequenceCase{"\x1b[1;3S", ext(107)},
        SequenceCase{"\x1b[21;3~", ext(113)}, SequenceCase{"\x1b[18;3~", ext(110)},
        SequenceCase{"\x1b[1;5P", ext(94)},
        // VT220 and rxvt
        SequenceCase{"\x1b[11~", ext(59)}, SequenceCase{"\x1b[14~", ext(62)},
        // the Linux console
        SequenceCase{"\x1b[[A", ext(59)}, SequenceCase{"\x1b[[E", ext(63)},
        // rxvt and the Linux console number SHIFT-F3 ... SHIFT-F10 as F13 ... F20
        SequenceCase{"\x1b[25~", ext(86)}, SequenceCase{"\x1b[29~", ext(89)}, SequenceCase{"\x1b[33~", ext(92)},
        SequenceCase{"\x1b[34~", ext(93)},
        // ESC as an ALT prefix, ESC ESC as a SHIFT prefix; a key that has its
        // own modifier keeps it
        SequenceCase{"\x1b\x1bOP", ext(104)}, SequenceCase{"\x1b\x1b[21~", ext(113)},
        SequenceCase{"\x1b\x1b[[D", ext(107)}, SequenceCase{"\x1b\x1b\x1bOR", ext(86)},
        SequenceCase{"\x1b\x1b\x1b[20~", ext(92)}, SequenceCase{"\x1b\x1b[1;2R", ext(86)},
        SequenceCase{"\x1b\x1b[A", ext(72)},
        // cursor keys in both modes, with and without modifiers
        SequenceCase{"\x1b[A", ext(72)}, SequenceCase{"\x1bOB", ext(80)}, SequenceCase{"\x1b[C", ext(77)},
        SequenceCase{"\x1b[D", ext(75)}, SequenceCase{"\x1b[1;5A", ext(72)}, SequenceCase{"\x1b[H", ext(71)},
        SequenceCase{"\x1b[F", ext(79)}, SequenceCase{"\x1bOH", ext(71)}, SequenceCase{"\x1b[1~", ext(71)},
        SequenceCase{"\x1b[4~", ext(79)}, SequenceCase{"\x1b[7~", ext(71)}, SequenceCase{"\x1b[8~", ext(79)},
        SequenceCase{"\x1b[5~", ext(73)}, SequenceCase{"\x1b[6~", ext(81)}, SequenceCase{"\x1b[3~", ext(83)},
        SequenceCase{"\x1bOM", Key::character(13)},
        // sequences the key tables do not use give nothing
        SequenceCase{"\x1b[99~", Key{}}, SequenceCase{"\x1b[Z", Key{}}, SequenceCase{"\x1bx", Key{}}),
    [](const auto& tested) { return testing::case_name(tested.param.bytes); });

// Every string here is the beginning of some longer key. A lone ESC is among them although it is
// also a key itself, so the state alone cannot settle it; only the absence of further bytes can.
TEST(EscapeSequences, PartialSequencesAskForMoreBytes) {
    for (const char* partial : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;", "\x1b[15", "\x1bO", "\x1b\x1b", "\x1b[[",
                                "\x1b\x1b\x1b", "\x1b\x1b\x1b[2"})
        EXPECT_EQ(escape_sequence_state(partial), SequenceState::incomplete) << partial + 1;
}

TEST(EscapeSequences, GarbageIsInvalidNotEndless) {
    EXPECT_EQ(escape_sequence_state("\x1b[\x01"), SequenceState::invalid);
    EXPECT_EQ(escape_sequence_state("x"), SequenceState::invalid);
    // Without a limit on length, endless digits would stay incomplete and the reader would never
    // get its next key.
    EXPECT_EQ(escape_sequence_state(std::string("\x1b[") + std::string(40, '1')), SequenceState::invalid);
    // Thirty nines do not fit in a 64-bit integer, so the number must be bounded while it is read;
    // the result is no key, not a wrapped value that happens to match one.
    EXPECT_EQ(decode_escape_sequence(std::string("\x1b[") + std::string(30, '9') + "~"), Key{});
}

TEST(EscapeSequences, LoneEscapeIsTheEscapeKey) { EXPECT_EQ(decode_escape_sequence("\x1b"), Key::character(27)); }

// Terminals differ in what they send for these two keys, so CR and LF both give Return, and 127
// and 8 both give Backspace.
TEST(PlainBytes, ReturnAndBackspaceAreThePcKeys) {
    EXPECT_EQ(decode_plain_byte('\r'), Key::character(key_return));
    EXPECT_EQ(decode_plain_byte('\n'), Key::character(key_return));
    EXPECT_EQ(decode_plain_byte(127), Key::character(key_backspace));
    EXPECT_EQ(decode_plain_byte(8), Key::character(key_backspace));
    EXPECT_EQ(decode_plain_byte('a'), Key::character('a'));
    EXPECT_EQ(Key::character('a').upper(), 'A');
}

TEST(OneKeyAnswers, AnExtendedKeyIsNeverALetter) {
    // Down is scan code 80 ('P'), Up 72 ('H'), SHIFT-F6 89 ('Y'), F10 68 ('D').
    for (int scan_code : {scan::down, scan::up, scan::shift_f(6), scan::f10, scan::del})
        EXPECT_EQ(Key::extended(scan_code).upper(), 0) << scan_code;
    // No key gives 0 as well, so an answer can be compared with a letter without first asking
    // whether a key came.
    EXPECT_EQ(Key{}.upper(), 0);
    EXPECT_EQ(Key::character('Y').upper(), 'Y');
}

// Terminal descriptions as terminfo gives them (only the keys that matter).
std::string rxvt(const std::string& name) {
    // In this numbering kf11 is SHIFT-F1, ten above the plain key, so kf13 is SHIFT-F3 (84 + 2 =
    // 86) and kf16 is SHIFT-F6 (89).
    if (name == "kf1") return "\x1b[11~";
    if (name == "kf11") return "\x1b[23~";
    if (name == "kf13") return "\x1b[25~";
    if (name == "kf16") return "\x1b[29~";
    if (name == "kf21") return "\x1b[23$";  // SHIFT-F11: the grammar does not know where it ends
    return {};
}

// Here each modifier takes twelve numbers: kf13 is SHIFT-F1, kf27 is CTRL-F3 (27 - 24 = 3, so 94 +
// 2 = 96) and kf52 is ALT-F4 (52 - 48 = 4, so 104 + 3 = 107).
std::string xterm(const std::string& name) {
    if (name == "kf1") return "\x1bOP";
    if (name == "kf13") return "\x1b[1;2P";
    if (name == "kf18") return "\x1b[17;2~";
    if (name == "kf27") return "\x1b[1;5R";
    if (name == "kf52") return "\x1b[1;3S";
    return {};
}

std::string a_terminal_of_its_own(const std::string& name) {
    if (name == "kf1") return "\x1b[OWN1";  // nothing the built-in grammar reads as F1
    if (name == "kf13") return "\x1b[25$";
    if (name == "kf16") return "\x1b[28$";
    return {};
}

// The vectors are compared in order, by function key and not by kf number: kf27 and kf52 (F3 and
// F4) come before kf18 (F6). The rxvt kf21 is missing from the result because SHIFT-F11 has no key
// here.
TEST(TerminalFunctionKeys, EachDescriptionIsReadInItsOwnNumbering) {
    using Keys = std::vector<std::pair<std::string, Key>>;
    EXPECT_EQ(terminal_function_keys(rxvt),
              (Keys{{"\x1b[11~", ext(59)}, {"\x1b[23~", ext(84)}, {"\x1b[25~", ext(86)}, {"\x1b[29~", ext(89)}}));
    EXPECT_EQ(terminal_function_keys(xterm), (Keys{{"\x1bOP", ext(59)},
                                                   {"\x1b[1;2P", ext(84)},
                                                   {"\x1b[1;5R", ext(96)},
                                                   {"\x1b[1;3S", ext(107)},
                                                   {"\x1b[17;2~", ext(89)}}));
    EXPECT_TRUE(terminal_function_keys([](const std::string&) { return std::string{}; }).empty());
}

TEST(TerminalFunctionKeys, TheTerminalsOwnSequencesAreWholeKeysWithTheirPrefixes) {
    KeySequences sequences;
    for (auto& [sequence, key] : terminal_function_keys(a_terminal_of_its_own)) sequences.add(sequence, key);
    // "$" is no final byte: without the description the key would never end.
    EXPECT_EQ(sequences.state("\x1b[28"), SequenceState::incomplete);
    EXPECT_EQ(sequences.state("\x1b[28$"), SequenceState::complete);
    // kf16 counts as SHIFT-F6, as in the rxvt numbering, although this description has no kf11.
    EXPECT_EQ(sequences.decode("\x1b[28$"), ext(scan::shift_f(6)));
    EXPECT_EQ(sequences.decode("\x1b[OWN1"), ext(scan::f1));
    EXPECT_EQ(sequences.decode("\x1b\x1b[OWN1"), ext(scan::alt_f(1)));
    EXPECT_EQ(sequences.decode("\x1b\x1b\x1b[OWN1"), ext(scan::shift_f(1)));
    // The built-in table still reads what the description does not name.
    EXPECT_EQ(sequences.decode("\x1b[A"), ext(scan::up));
    EXPECT_EQ(sequences.state("\x1b[1;2"), SequenceState::incomplete);
    // Two ESCs with nothing after them are not a prefix any more; they decode to the Escape key.
    EXPECT_EQ(sequences.decode("\x1b\x1b"), Key::character(key_escape));
}

}  // namespace
}  // namespace korvalis

#include "console/curses_terminal.h"

namespace korvalis {
namespace {

// The value is in milliseconds and is held between 100 and 5000. Unset, empty, non-numeric and
// negative values give the default of 300, so "-5" becomes 300 and not the lower limit of 100.
TEST(EscapeWait, HonoursEscdelayButNeverWaitsTooLittleToReadASlowLink) {
    EXPECT_EQ(escape_wait_ms(nullptr), 300);
    EXPECT_EQ(escape_wait_ms(""), 300);
    EXPECT_EQ(escape_wait_ms("250"), 250);
    EXPECT_EQ(escape_wait_ms("1000"), 1000);
    EXPECT_EQ(escape_wait_ms("25"), 100);  // a value meant for a local terminal
    EXPECT_EQ(escape_wait_ms("99999"), 5000);
    EXPECT_EQ(escape_wait_ms("soon"), 300);
    EXPECT_EQ(escape_wait_ms("-5"), 300);
}

}  // namespace
}  // namespace korvalis
