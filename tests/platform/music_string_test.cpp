/*
 * Checks the reader of music strings, which turns text into notes with a pitch, a length and times
 * in seconds. Octave, default length, tempo, articulation and foreground or background are
 * settings carried along the string, so a command changes the notes after it and not those before.
 * The tests take the whole alarm tune first, then one rule at a time, and end with malformed
 * input, which must still give notes within the limits.
 */
#include "platform/music_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalis {
namespace {

constexpr double centihertz = 0.01;
constexpr double microsecond = 1e-6;

// A < or > moves the octave one down or up for the notes after it: from O2, <G is in octave 1, and
// the next > returns to octave 2. A number after a note is that note's own length, so A2 is a half
// note.
constexpr const char* alarm_tune = "MB O2 <G>GFEC+DA2 <B>BAGF+G>C2 DC<BAGFEDA2<B2>C1";

// The accidental is kept apart from the letter, so C+ is 'C' with 1. The length divides a whole
// note: 4 is a quarter, 1 a whole.
struct Expected {
    int octave;
    char name;
    int accidental;
    int length;
};

// The tune written out note by note in the alarm's description: octave 3
// starts at middle C, quarter notes unless marked.
const std::vector<Expected> alarm_tune_written_out = {
    {1, 'G', 0, 4},
    {2, 'G', 0, 4}, {2, 'F', 0, 4}, {2, 'E', 0, 4}, {2, 'C', 1, 4}, {2, 'D', 0, 4}, {2, 'A', 0, 2},
    {1, 'B', 0, 4},
    {2, 'B', 0, 4}, {2, 'A', 0, 4}, {2, 'G', 0, 4}, {2, 'F', 1, 4}, {2, 'G', 0, 4},
    {3, 'C', 0, 2}, {3, 'D', 0, 4}, {3, 'C', 0, 4},
    {2, 'B', 0, 4}, {2, 'A', 0, 4}, {2, 'G', 0, 4}, {2, 'F', 0, 4}, {2, 'E', 0, 4}, {2, 'D', 0, 4}, {2, 'A', 0, 2},
    {1, 'B', 0, 2},
    {2, 'C', 0, 1},
};

// The one note a case's music string makes.
MusicNote single_note(const char* music) {
    const auto notes = parse_music_string(music);
    EXPECT_EQ(notes.size(), 1u) << music;
    // EXPECT_EQ does not end the test, so an empty list must not reach front(); the caller's
    // checks then run on a default note.
    return notes.empty() ? MusicNote{} : notes.front();
}

TEST(AlarmTune, ParsesToTheNotesWrittenOut) {
    const auto notes = parse_music_string(alarm_tune);
    // The loop uses the same index for the written-out table, so a list longer than its 25 entries
    // must end the test here.
    ASSERT_EQ(notes.size(), 25u);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i + 1));
        EXPECT_FALSE(notes[i].rest);
        EXPECT_EQ(notes[i].octave, alarm_tune_written_out[i].octave);
        EXPECT_EQ(notes[i].name, alarm_tune_written_out[i].name);
        EXPECT_EQ(notes[i].accidental, alarm_tune_written_out[i].accidental);
        EXPECT_EQ(notes[i].length, alarm_tune_written_out[i].length);
        EXPECT_TRUE(notes[i].background) << "MB plays the whole tune in the background";
    }
}

TEST(AlarmTune, LastsSixteenSecondsAtTheStartTempo) {
    // 20 quarters, 4 halves and a whole at 120 quarters a minute.
    double total = 0;
    for (const auto& note : parse_music_string(alarm_tune)) total += note.duration_seconds;
    EXPECT_NEAR(total, 16.0, microsecond);
}

TEST(MusicString, FrequenciesFollowEqualTemperament) {
    struct Case {
        const char* music;
        double hz;
    };
    // Semitones count from C of octave 0, so A of octave 3 is 3 * 12 + 9 = 45, and each semitone
    // is a factor of 2^(1/12). N counts keys from 1, hence N46 for semitone 45; N1 lies 45
    // semitones lower: 440 * 2^(-45/12) = 32.7032.
    const Case cases[] = {
        {"O3 A", 440.0},           // A above middle C
        {"O3 C", 261.6256},        // middle C
        {"O2 C+", 138.5913},       // the tune's C sharp
        {"O1 G", 97.9989},         // the tune's lowest note
        {"O4 A", 880.0},
        {"O3 B-", 466.1638},
        {"N46", 440.0},            // key 46 is the same A
        {"N1", 32.7032},           // C of octave 0, three octaves below middle C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        EXPECT_NEAR(single_note(c.music).frequency_hz, c.hz, centihertz);
    }
}

TEST(MusicString, AccidentalsMoveOneSemitoneAcrossOctaveEdges) {
    // B+ in octave 3 is 36 + 11 + 1 = 48, and C- in octave 4 is 48 - 1 = 47.
    const auto notes = parse_music_string("O3 C C# C+ D- B+ O4 C- O3 E+ F");
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_EQ(notes[0].semitone, 36);
    EXPECT_EQ(notes[1].semitone, 37);
    EXPECT_EQ(notes[2].semitone, 37);
    EXPECT_EQ(notes[3].semitone, 37);
    EXPECT_EQ(notes[4].semitone, 48) << "B sharp is the C above";
    EXPECT_EQ(notes[5].semitone, 47) << "C flat is the B below";
    EXPECT_EQ(notes[6].semitone, notes[7].semitone) << "E sharp is F";
}

TEST(MusicString, LengthsTempoDotsAndArticulationWithinTheirRanges) {
    struct Case {
        const char* music;
        int length;
        double duration;
        double sounding;
    };
    // A note lasts 240 / (tempo * length) seconds: C at tempo 120 gives 240 / 480 = 0.5. One dot
    // makes that 1.5 times as long, two dots 1.75 times. The sounding part is 7/8 by default and
    // after MN, the whole after ML, and 3/4 after MS.
    const Case cases[] = {
        {"C", 4, 0.5, 0.4375},          // default quarter, normal plays 7/8
        {"C1", 1, 2.0, 1.75},
        {"C2", 2, 1.0, 0.875},
        {"L8 C", 8, 0.25, 0.21875},
        {"L8 C16", 16, 0.125, 0.109375}, // a length after the note wins over L
        {"T60 C", 4, 1.0, 0.875},
        {"C4.", 4, 0.75, 0.65625},
        {"C4..", 4, 0.875, 0.765625},
        {"L2 C.", 2, 1.5, 1.3125},
        {"ML C", 4, 0.5, 0.5},
        {"MS C", 4, 0.5, 0.375},
        {"MS MN C", 4, 0.5, 0.4375},
        {"C64", 64, 0.03125, 0.02734375},
        // Values out of range are clamped; long digit runs never overflow.
        {"L0 C", 1, 2.0, 1.75},
        {"C0", 1, 2.0, 1.75},
        {"C999", 64, 0.03125, 0.02734375},
        {"L99999999999999999999 C", 64, 0.03125, 0.02734375},
        {"T0 C1", 1, 7.5, 6.5625},                          // slowest tempo 32
        {"T99999999999999999999 C1", 1, 0.9411765, 0.8235294},  // fastest 255
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        const MusicNote note = single_note(c.music);
        EXPECT_EQ(note.length, c.length);
        EXPECT_NEAR(note.duration_seconds, c.duration, microsecond);
        EXPECT_NEAR(note.sounding_seconds, c.sounding, microsecond);
    }
}

TEST(MusicString, PausesAreSilentAndTakeTheirTime) {
    // P2 lasts a half note, the bare P takes the eighth from L8, R4. is a dotted quarter, and N0
    // is a pause of the default length.
    const auto notes = parse_music_string("L8 P2 P R4. N0 C");
    ASSERT_EQ(notes.size(), 5u);
    const double durations[] = {1.0, 0.25, 0.75, 0.25};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(notes[i].rest);
        EXPECT_EQ(notes[i].frequency_hz, 0.0);
        EXPECT_EQ(notes[i].sounding_seconds, 0.0);
        EXPECT_NEAR(notes[i].duration_seconds, durations[i], microsecond);
    }
    EXPECT_FALSE(notes[4].rest);
}

TEST(MusicString, KeyNumbersNameTheirNote) {
    // Key n is semitone n - 1: N37 gives 36, the C of octave 3, and N84 gives 83, the B of octave
    // 6. N38 is named C sharp, not D flat.
    const auto notes = parse_music_string("N37 N38 N84 N99");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].octave, 3);
    EXPECT_EQ(notes[0].name, 'C');
    EXPECT_EQ(notes[0].accidental, 0);
    EXPECT_EQ(notes[1].name, 'C');
    EXPECT_EQ(notes[1].accidental, 1);
    EXPECT_EQ(notes[2].octave, 6);
    EXPECT_EQ(notes[2].name, 'B');
    EXPECT_EQ(notes[3].semitone, notes[2].semitone) << "above the keyboard stays on its top key";
}

TEST(MusicString, OctavesStayWithinZeroToSix) {
    struct Case {
        const char* music;
        int octave;
        int semitone;
    };
    // The bare C gives 48 = 4 * 12, so the default octave is 4. Where an accidental would leave
    // the keyboard, the semitone is held at 0 or 83 and the octave stays as written.
    const Case cases[] = {
        {"C", default_octave, 48},
        {"O9 C", 6, 72},
        {"O6 >> C", 6, 72},
        {"O0 << C", 0, 0},
        {"O0 C-", 0, 0},     // no key below the lowest C
        {"O6 B+", 6, 83},    // nor above the highest B
        {"O3 < C", 2, 24},
        {"O3 > C", 4, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        const MusicNote note = single_note(c.music);
        EXPECT_EQ(note.octave, c.octave);
        EXPECT_EQ(note.semitone, c.semitone);
    }
}

TEST(MusicString, ForegroundAndBackgroundApplyToTheNotesAfter) {
    const auto notes = parse_music_string("C MB D MF E");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_FALSE(notes[0].background);
    EXPECT_TRUE(notes[1].background);
    EXPECT_FALSE(notes[2].background);
}

TEST(MusicString, LowerCaseReadsAsUpperCase) {
    const auto lower = parse_music_string("mb o2 c+4 l8 d t60 e.");
    const auto upper = parse_music_string("MB O2 C+4 L8 D T60 E.");
    ASSERT_EQ(lower.size(), 3u);
    ASSERT_EQ(upper.size(), lower.size());
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(lower[i].semitone, upper[i].semitone);
        EXPECT_EQ(lower[i].duration_seconds, upper[i].duration_seconds);
        EXPECT_EQ(lower[i].background, upper[i].background);
    }
}

TEST(MusicString, GarbageGivesOnlyWellFormedNotes) {
    struct Case {
        // A std::string, because one case holds a zero byte, which would end a C string; that case
        // passes its length of 4 explicitly.
        std::string music;
        std::size_t notes;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"ZZZ HIJ", 0},
        {"O L T N M", 0},            // commands missing their numbers
        {"MZ C", 1},                 // unknown mode letter, then a note
        {"M", 0},
        {"+-#.<>", 0},
        {"C+++---...", 1},
        {"N-5 N", 0},
        {std::string("C\0D\xff", 4), 2},
        {std::string(5000, '.'), 0},
        {std::string(5000, 'C'), 5000},
        {"C" + std::string(3000, '.'), 1},
        {"X$A; =B; O=C; V;", 3},     // no variables here: only the letters A, B and C sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music.substr(0, 40));
        const auto notes = parse_music_string(c.music);
        EXPECT_EQ(notes.size(), c.notes);
        for (const auto& note : notes) {
            EXPECT_GE(note.octave, lowest_octave);
            EXPECT_LE(note.octave, highest_octave);
            EXPECT_GE(note.length, 1);
            EXPECT_LE(note.length, 64);
            EXPECT_GT(note.duration_seconds, 0.0);
            // The slowest whole note lasts 7.5 s and dots add at most as much again, so 15 s is
            // the ceiling.
            EXPECT_LT(note.duration_seconds, 16.0);
            EXPECT_LE(note.sounding_seconds, note.duration_seconds);
        }
    }
}

}  // namespace
}  // namespace korvalis
