// libFuzzer target: any bytes given to the music-string reader and the
// synthesizer must end, without a crash, in a finite tune.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/music_string.h"
#include "platform/tone_synth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto notes = korvalis::parse_music_string(text);
    // Every character makes at most one note.
    if (notes.size() > size) std::abort();
    for (const auto& note : notes) {
        const bool in_range = note.octave >= korvalis::lowest_octave && note.octave <= korvalis::highest_octave &&
                              note.length >= 1 && note.length <= 64 && std::isfinite(note.duration_seconds) &&
                              note.duration_seconds > 0 && note.sounding_seconds <= note.duration_seconds &&
                              (note.rest ? note.semitone == -1 : note.semitone >= 0 && note.semitone <= 83);
        if (!in_range) std::abort();
    }
    // Keep each run short: a second of sound at a low rate.
    korvalis::ToneSynthOptions options;
    options.sample_rate = 8000;
    options.longest_seconds = 1;
    const auto samples = korvalis::synthesize_tune(notes, options);
    if (samples.size() != korvalis::tune_sample_count(notes, options)) std::abort();
    return 0;
}
