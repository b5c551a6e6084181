#include <gtest/gtest.h>

#include "console/key_decoder.h"

namespace korvalis {
namespace {

struct SequenceCase {
    const char* bytes;
    Key key;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    for (const char* p = c.bytes; *p; ++p) *os << (*p == '\x1b' ? std::string("ESC") : std::string(1, *p));
}

class EscapeSequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(EscapeSequences, DecodeToPcKeys) {
    const std::string bytes = GetParam().bytes;
    EXPECT_EQ(escape_sequence_state(bytes), SequenceState::complete);
    EXPECT_EQ(decode_escape_sequence(bytes), GetParam().key);
}

Key ext(int code) { return Key::extended(code); }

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
        // ESC as an ALT prefix
        SequenceCase{"\x1b\x1bOP", ext(104)}, SequenceCase{"\x1b\x1b[21~", ext(113)},
        // cursor keys in both modes, with and without modifiers
        SequenceCase{"\x1b[A", ext(72)}, SequenceCase{"\x1bOB", ext(80)}, SequenceCase{"\x1b[C", ext(77)},
        SequenceCase{"\x1b[D", ext(75)}, SequenceCase{"\x1b[1;5A", ext(72)}, SequenceCase{"\x1b[H", ext(71)},
        SequenceCase{"\x1b[F", ext(79)}, SequenceCase{"\x1bOH", ext(71)}, SequenceCase{"\x1b[1~", ext(71)},
        SequenceCase{"\x1b[4~", ext(79)}, SequenceCase{"\x1b[7~", ext(71)}, SequenceCase{"\x1b[8~", ext(79)},
        SequenceCase{"\x1b[5~", ext(73)}, SequenceCase{"\x1b[6~", ext(81)}, SequenceCase{"\x1b[3~", ext(83)},
        SequenceCase{"\x1bOM", Key::character(13)},
        // sequences the key tables do not use give nothing
        SequenceCase{"\x1b[99~", Key{}}, SequenceCase{"\x1b[Z", Key{}}, SequenceCase{"\x1bx", Key{}}));

TEST(EscapeSequences, PartialSequencesAskForMoreBytes) {
    for (const char* partial : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;", "\x1b[15", "\x1bO", "\x1b\x1b", "\x1b[["})
        EXPECT_EQ(escape_sequence_state(partial), SequenceState::incomplete) << partial + 1;
}

TEST(EscapeSequences, GarbageIsInvalidNotEndless) {
    EXPECT_EQ(escape_sequence_state("\x1b[\x01"), SequenceState::invalid);
    EXPECT_EQ(escape_sequence_state("x"), SequenceState::invalid);
    EXPECT_EQ(escape_sequence_state(std::string("\x1b[") + std::string(40, '1')), SequenceState::invalid);
    EXPECT_EQ(decode_escape_sequence(std::string("\x1b[") + std::string(30, '9') + "~"), Key{});
}

TEST(EscapeSequences, LoneEscapeIsTheEscapeKey) { EXPECT_EQ(decode_escape_sequence("\x1b"), Key::character(27)); }

TEST(PlainBytes, ReturnAndBackspaceAreThePcKeys) {
    EXPECT_EQ(decode_plain_byte('\r'), Key::character(key_return));
    EXPECT_EQ(decode_plain_byte('\n'), Key::character(key_return));
    EXPECT_EQ(decode_plain_byte(127), Key::character(key_backspace));
    EXPECT_EQ(decode_plain_byte(8), Key::character(key_backspace));
    EXPECT_EQ(decode_plain_byte('a'), Key::character('a'));
    EXPECT_EQ(Key::character('a').upper(), 'A');
}

}  // namespace
}  // namespace korvalis
