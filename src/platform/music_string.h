#pragma once
// The PC music-string notation the alarm tune is written in, read into a plain
// list of notes that a synthesizer can render.
//
// Commands (upper or lower case; blanks and unknown characters are skipped):
//   A-G   a note of the current octave; "+" or "#" raises it a semitone, "-"
//         lowers it; a length 1-64 may follow, then dots
//   N n   key number n (1-84, N1 is C of octave 0); N0 is a rest
//   P n   a pause of length n;  R n is read as a pause too
//   O n   octave 0-6 (octave 3 starts at middle C); "<" and ">" step one down/up
//   L n   default length of the notes that follow (1 whole ... 64), start 4
//   T n   tempo in quarter notes per minute, 32-255, start 120
//   MF MB foreground / background;  MN ML MS normal, legato, staccato
// A dot after a length makes it half as long again; each further dot adds half
// of what the one before added. Values out of range are clamped to the nearest
// legal one, so any text at all gives a finite list without an error.
#include <string_view>
#include <vector>

namespace korvalis {

enum class Articulation { normal, legato, staccato };

struct MusicNote {
    bool rest = false;
    int octave = 4;            // 0-6, the octave in force (for a rest too)
    char name = 'C';           // 'A'-'G'; 'P' for a rest
    int accidental = 0;        // -1 flat, 0 natural, +1 sharp
    int semitone = 0;          // key number from C of octave 0: 0-83; -1 for a rest
    int length = 4;            // 1 whole, 2 half, 4 quarter ... 64
    int dots = 0;
    double frequency_hz = 0;   // 0 for a rest
    double duration_seconds = 0;  // the note's whole time slot
    double sounding_seconds = 0;  // the part of the slot that sounds
    bool background = false;   // the tune plays while the program goes on
};

constexpr int lowest_octave = 0;
constexpr int highest_octave = 6;
constexpr int middle_c_octave = 3;
constexpr int default_octave = 4;
constexpr int default_length = 4;
constexpr int default_tempo = 120;

// Equal temperament with A above middle C (key number 45) at 440 Hz.
double key_frequency_hz(int semitone);

std::vector<MusicNote> parse_music_string(std::string_view music);

}  // namespace korvalis
