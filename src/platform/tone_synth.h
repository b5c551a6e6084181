#pragma once
// Renders a list of notes as 16-bit mono PCM for a sound player.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/music_string.h"

namespace korvalis {

struct ToneSynthOptions {
    int sample_rate = 22050;
    // Peak level as a share of full scale: loud enough to wake, short of harsh.
    double amplitude = 0.4;
    // Rise and fall of each tone; a tone that starts or stops at full level clicks.
    double ramp_seconds = 0.006;
    // A tune longer than this is cut short, so no string can fill the memory.
    double longest_seconds = 600;
};

// Samples of the whole tune: each note takes its time slot, counted from the
// tune's start so rounding never drifts, and sounds for its sounding share.
std::size_t tune_sample_count(const std::vector<MusicNote>& notes, const ToneSynthOptions& options = {});
std::vector<std::int16_t> synthesize_tune(const std::vector<MusicNote>& notes, const ToneSynthOptions& options = {});

}  // namespace korvalis
