/*
 * Turns notes into 16-bit samples in two passes: the first lays every note out as a span of sample
 * positions, the second renders the sounding part of each span into a buffer that starts as
 * silence. The sample count and the synthesis use the same spans, so for the same notes and
 * options they agree on the length. Each tone is a sum of odd partials, scaled by its true peak
 * and faded at both ends.
 */
#include "platform/tone_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

namespace korvalis {

namespace {

// Odd partials falling off as 1/k: a rounded square wave, the timbre of a PC
// speaker, and audible on small speakers even for the tune's low notes.
constexpr int partials[] = {1, 3, 5, 7};
constexpr int peak_search_points = 2048;
constexpr double longest_allowed_seconds = 24 * 3600;

double safe_seconds(double seconds) { return (std::isfinite(seconds) && seconds > 0) ? seconds : 0.0; }

struct Span {
    std::size_t start, sounding_end, end;
};

// Where each note lies in the sample stream, cut at the longest tune allowed.
std::vector<Span> note_spans(const std::vector<MusicNote>& notes, const ToneSynthOptions& options) {
    std::vector<Span> spans;
    // No spans means a count of 0 and an empty buffer, and the later divisions by the rate are
    // never reached.
    if (options.sample_rate <= 0) return spans;
    const double rate = options.sample_rate;
    const double longest = std::min(safe_seconds(options.longest_seconds), longest_allowed_seconds) * rate;
    auto sample_at = [&](double seconds) {
        return static_cast<std::size_t>(std::llround(std::min(seconds * rate, longest)));
    };
    double start = 0;
    for (const MusicNote& note : notes) {
        const double duration = safe_seconds(note.duration_seconds);
        // Held to the note's slot, so a tone cannot run into the next note.
        const double sounding = note.rest ? 0.0 : std::min(safe_seconds(note.sounding_seconds), duration);
        // Edges are rounded from the running time, not added up from rounded lengths. Four notes
        // of 0.125 s at 22050 Hz end at 2756, 5513, 8269 and 11025; four lengths of 2756 would end
        // at 11024.
        spans.push_back({sample_at(start), sample_at(start + sounding), sample_at(start + duration)});
        start += duration;
        if (start * rate >= longest) break;
    }
    return spans;
}

double envelope(std::size_t i, std::size_t length, std::size_t ramp) {
    // Distance to the nearer edge; i must be below length or the unsigned subtraction wraps. With
    // a ramp of 132 the gain is 0 at the edge, 0.5 at 66 and 1 from 132 on. A ramp of 0 returns
    // 1.0 before the division.
    const std::size_t from_edge = std::min(i, length - 1 - i);
    if (from_edge >= ramp) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(from_edge) / static_cast<double>(ramp));
}

double wave_at(double phase, int partial_count) {
    double wave = 0;
    for (int p = 0; p < partial_count; ++p) wave += std::sin(partials[p] * phase) / partials[p];
    return wave;
}

// The wave's highest value over a cycle, so the amplitude is the true peak
// whichever partials fit below half the rate; found once for each count.
double wave_peak(int partial_count) {
    // Half a cycle is enough, because the second half of a sum of odd sine partials mirrors the
    // first with its sign changed. Entry 0 stays 0 and must not be used as a divisor.
    static const auto peaks = [] {
        std::array<double, std::size(partials) + 1> found{};
        for (std::size_t count = 1; count < found.size(); ++count) {
            for (int i = 0; i < peak_search_points; ++i)
                found[count] = std::max(found[count], wave_at(std::numbers::pi * i / peak_search_points, static_cast<int>(count)));
        }
        return found;
    }();
    return peaks[static_cast<std::size_t>(partial_count)];
}

void render_tone(double frequency, std::size_t length, const ToneSynthOptions& options, std::int16_t* out) {
    const double rate = options.sample_rate;
    int partial_count = 0;
    // A partial at or above half the rate would fold back as a false lower tone. At 22050 Hz a
    // 2000 Hz note keeps 2000, 6000 and 10000 and drops 14000.
    while (partial_count < static_cast<int>(std::size(partials)) && partials[partial_count] * frequency < rate / 2)
        ++partial_count;
    // Leaves the zeros in place as silence, and keeps the peak of 0 out of the division below.
    if (partial_count == 0) return;
    const double level = std::clamp(options.amplitude, 0.0, 1.0) * 32767.0 / wave_peak(partial_count);
    // At most half the tone, so the rise and the fall do not overlap in a short note.
    const std::size_t ramp = std::min(static_cast<std::size_t>(std::max(0.0, options.ramp_seconds) * rate), length / 2);
    for (std::size_t i = 0; i < length; ++i) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        const double sample = level * envelope(i, length, ramp) * wave_at(phase, partial_count);
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(sample, -32767.0, 32767.0)));
    }
}

}  // namespace

std::size_t tune_sample_count(const std::vector<MusicNote>& notes, const ToneSynthOptions& options) {
    const std::vector<Span> spans = note_spans(notes, options);
    return spans.empty() ? 0 : spans.back().end;
}

std::vector<std::int16_t> synthesize_tune(const std::vector<MusicNote>& notes, const ToneSynthOptions& options) {
    const std::vector<Span> spans = note_spans(notes, options);
    std::vector<std::int16_t> samples(spans.empty() ? 0 : spans.back().end, 0);
    for (std::size_t n = 0; n < spans.size(); ++n) {
        const Span& span = spans[n];
        // Spans are made one per note in order, so the index fits both lists even when the tune
        // was cut short.
        const double frequency = notes[n].frequency_hz;
        if (notes[n].rest || !std::isfinite(frequency) || frequency <= 0 || span.sounding_end <= span.start) continue;
        render_tone(frequency, span.sounding_end - span.start, options, samples.data() + span.start);
    }
    return samples;
}

}  // namespace korvalis
