/*
 * Turns a music string into a flat list of timed notes in one pass from left to right. The parser
 * takes one character at a time from a cursor over the text; a command either changes the play
 * state or appends a note. Each note gets its pitch and its seconds from the state in force when
 * it is read, so a later tempo or octave change leaves earlier notes alone. Unknown characters are
 * skipped and numbers are clamped, so there is no error path.
 */
#include "platform/music_string.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace korvalis {

namespace {

constexpr int shortest_length = 64;
constexpr int slowest_tempo = 32;
constexpr int fastest_tempo = 255;
// Counts from 1 as the N command does, while keys inside the code count from 0, so the highest key
// is 83.
constexpr int highest_key_number = 84;
// A run of digits longer than this cannot be a legal value anyway; stopping
// the count here keeps a hostile string from overflowing it.
constexpr int number_ceiling = 1000000;
// Past this many dots the added time is below a microsecond.
constexpr int dots_that_count = 24;

constexpr int semitones_per_octave = 12;
// 3 * 12 + 9 = 45, the A of the octave that starts at middle C.
constexpr int a440_key = middle_c_octave * semitones_per_octave + 9;

// Semitones above C of each letter A-G.
constexpr int letter_offset[7] = {9, 11, 0, 2, 4, 5, 7};
// The name and accidental of each semitone of an octave (black keys as sharps).
constexpr char key_letter[12] = {'C', 'C', 'D', 'D', 'E', 'F', 'F', 'G', 'G', 'A', 'A', 'B'};
constexpr int key_accidental[12] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A cursor that gives letters in upper case and '\0' past the end, so callers need no bounds
// check. It holds a view, not a copy: the text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    bool done() const { return at_ >= text_.size(); }
    char peek() const { return done() ? '\0' : upper(text_[at_]); }
    char take() { return done() ? '\0' : upper(text_[at_++]); }
    bool take_if(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    // Without a digit at the cursor nothing is consumed and the result is empty, which lets
    // callers keep the value in force. An explicit 0 is a number and is returned as such.
    std::optional<int> number() {
        if (peek() < '0' || peek() > '9') return std::nullopt;
        int value = 0;
        while (peek() >= '0' && peek() <= '9') {
            // The value is at most 1000000 before each step, so the product stays near ten million
            // and fits an int. Digits past the ceiling are still consumed.
            value = std::min(number_ceiling, value * 10 + (take() - '0'));
        }
        return value;
    }
    int dots() {
        int count = 0;
        while (take_if('.')) ++count;
        return count;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

struct PlayState {
    int octave = default_octave;
    int length = default_length;
    int tempo = default_tempo;
    Articulation articulation = Articulation::normal;
    bool background = false;
};

// Length must be at least 1, which clamp_length sees to. Example: length 4 with one dot at tempo
// 120 has a whole note of 2 s, so 0.5 + 0.25 = 0.75 s.
double slot_seconds(int length, int dots, int tempo) {
    const double whole_note = 4 * 60.0 / tempo;
    double added = whole_note / length;
    double total = added;
    for (int i = 0; i < std::min(dots, dots_that_count); ++i) {
        added /= 2;
        total += added;
    }
    return total;
}

double sounding_share(Articulation articulation) {
    switch (articulation) {
        case Articulation::legato: return 1.0;
        case Articulation::staccato: return 3.0 / 4.0;
        case Articulation::normal: break;
    }
    return 7.0 / 8.0;
}

int clamp_length(int length) { return std::clamp(length, 1, shortest_length); }

class Parser {
public:
    explicit Parser(std::string_view music) : in_(music) {}

    std::vector<MusicNote> run() {
        while (!in_.done()) command(in_.take());
        // Moves the list out, so a parser is good for one run.
        return std::move(notes_);
    }

private:
    void command(char c) {
        if (c >= 'A' && c <= 'G') return letter_note(c);
        switch (c) {
            case 'N': return key_number_note();
            case 'P':
            case 'R': return pause();
            case 'O':
                if (auto n = in_.number()) state_.octave = std::clamp(*n, lowest_octave, highest_octave);
                return;
            case '<': state_.octave = std::max(lowest_octave, state_.octave - 1); return;
            case '>': state_.octave = std::min(highest_octave, state_.octave + 1); return;
            case 'L':
                if (auto n = in_.number()) state_.length = clamp_length(*n);
                return;
            case 'T':
                if (auto n = in_.number()) state_.tempo = std::clamp(*n, slowest_tempo, fastest_tempo);
                return;
            // Only peeks: mode() consumes the character once it knows it. "MA" is thus a skipped M
            // followed by the note A.
            case 'M': return mode(in_.peek());
            default: return;  // blanks, separators and anything unknown
        }
    }

    void mode(char c) {
        switch (c) {
            case 'F': state_.background = false; break;
            case 'B': state_.background = true; break;
            case 'N': state_.articulation = Articulation::normal; break;
            case 'L': state_.articulation = Articulation::legato; break;
            case 'S': state_.articulation = Articulation::staccato; break;
            default: return;  // a lone M: leave the next character to be read as itself
        }
        in_.take();
    }

    // The order of reading is the order of the notation: accidental, length, dots. "C+8." is a
    // dotted eighth of C sharp.
    void letter_note(char letter) {
        int accidental = 0;
        if (in_.take_if('+') || in_.take_if('#')) accidental = 1;
        else if (in_.take_if('-')) accidental = -1;
        // A length typed here holds for this note only and leaves the default unchanged. "C0" is
        // clamped to 1, a whole note.
        const int length = clamp_length(in_.number().value_or(state_.length));
        // An A in octave 4 is 4 * 12 + 9 = 57. C flat in octave 4 gives 47, the key of the B
        // below, though the note keeps octave 4 and the name C.
        const int key = state_.octave * semitones_per_octave + letter_offset[letter - 'A'] + accidental;
        add_tone(state_.octave, letter, accidental, key, length, in_.dots());
    }

    // The digits name the key, so the length comes from the default. N58 is key 57: 57 / 12 = 4
    // and 57 % 12 = 9, the A of octave 4. The octave in force does not change.
    void key_number_note() {
        const auto n = in_.number();
        if (!n) return;
        // Read before the rest is told apart, so dots lengthen N0 as well.
        const int dots = in_.dots();
        const int key_number = std::min(*n, highest_key_number);
        if (key_number == 0) return add_rest(state_.length, dots);
        const int key = key_number - 1;
        const int step = key % semitones_per_octave;
        add_tone(key / semitones_per_octave, key_letter[step], key_accidental[step], key, state_.length, dots);
    }

    void pause() {
        const int length = clamp_length(in_.number().value_or(state_.length));
        add_rest(length, in_.dots());
    }

    void add_tone(int octave, char name, int accidental, int key, int length, int dots) {
        MusicNote note = timed(length, dots);
        note.octave = octave;
        note.name = name;
        note.accidental = accidental;
        // A flat below the lowest C or a sharp above the highest B stays on the keyboard.
        note.semitone = std::clamp(key, 0, highest_key_number - 1);
        note.frequency_hz = key_frequency_hz(note.semitone);
        note.sounding_seconds = note.duration_seconds * sounding_share(state_.articulation);
        notes_.push_back(note);
    }

    // Frequency and sounding time keep their zero defaults, and semitone -1 keeps a rest distinct
    // from key 0, the lowest C.
    void add_rest(int length, int dots) {
        MusicNote note = timed(length, dots);
        note.rest = true;
        note.octave = state_.octave;
        note.name = 'P';
        note.semitone = -1;
        notes_.push_back(note);
    }

    MusicNote timed(int length, int dots) const {
        MusicNote note;
        note.length = length;
        note.dots = dots;
        note.duration_seconds = slot_seconds(length, dots, state_.tempo);
        note.background = state_.background;
        return note;
    }

    Reader in_;
    PlayState state_;
    std::vector<MusicNote> notes_;
};

}  // namespace

double key_frequency_hz(int semitone) {
    // Every 12 keys double the frequency: key 57 is 12 above 45, so 440 * 2 = 880 Hz.
    return 440.0 * std::pow(2.0, (semitone - a440_key) / static_cast<double>(semitones_per_octave));
}

std::vector<MusicNote> parse_music_string(std::string_view music) { return Parser(music).run(); }

}  // namespace korvalis
