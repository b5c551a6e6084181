/*
 * Checks the path from a music string through parse_music_string to the notes, and from there to
 * 16-bit samples. Lengths are compared with exact sample counts, while loudness, silence and pitch
 * are measured on the samples themselves. Most tunes are written so that their slots come out as
 * whole numbers of samples at the chosen rate. ML is used where a note must fill its slot, because
 * other articulations leave a silent tail.
 */
#include "platform/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace korvalis {
namespace {

constexpr const char* alarm_tune = "MB O2 <G>GFEC+DA2 <B>BAGF+G>C2 DC<BAGFEDA2<B2>C1";

ToneSynthOptions at_rate(int rate) {
    ToneSynthOptions options;
    options.sample_rate = rate;
    return options;
}

// Looks at the samples from from up to but not including to, and gives 0 for an empty range. The
// caller must keep to within the size, as nothing here checks it.
int peak_of(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(ToneSynth, AlarmTuneFillsItsSixteenSeconds) {
    // The tune has 32 quarter beats, and at the default tempo of 120 each lasts half a second,
    // which makes 16 seconds.
    const auto notes = parse_music_string(alarm_tune);
    EXPECT_EQ(tune_sample_count(notes, at_rate(22050)), 16u * 22050);
    EXPECT_EQ(synthesize_tune(notes, at_rate(22050)).size(), 16u * 22050);
    EXPECT_EQ(synthesize_tune(notes, at_rate(8000)).size(), 16u * 8000);
}

TEST(ToneSynth, SlotsAreCountedFromTheTuneStartSoRoundingNeverDrifts) {
    // A 64th at tempo 240 is 1/64 second, 344.53 samples at 22050 Hz: rounding
    // each note by itself would give 64 x 345 = 22080 for the second they fill.
    std::string music = "T240";
    for (int i = 0; i < 64; ++i) music += " C64";
    EXPECT_EQ(tune_sample_count(parse_music_string(music), at_rate(22050)), 22050u);
}

TEST(ToneSynth, ToneRisesAndFallsSoftly) {
    const auto samples = synthesize_tune(parse_music_string("ML O3 A"), at_rate(22050));
    // One quarter note is half a second, or 11025 samples. Stopping here on a wrong size also
    // protects the size minus 22 below, which would wrap round for a shorter result.
    ASSERT_EQ(samples.size(), 11025u);
    const int full = peak_of(samples, 0, samples.size());
    const double level = ToneSynthOptions{}.amplitude * 32767;
    EXPECT_NEAR(full, level, 0.02 * level) << "the amplitude is the wave's peak";
    // The first and last millisecond stay far below the full level.
    EXPECT_LT(peak_of(samples, 0, 22), full / 10);
    // ML makes the note sound to the end of its slot, so these 22 samples hold the fading tone and
    // not the gap after it.
    EXPECT_LT(peak_of(samples, samples.size() - 22, samples.size()), full / 10);
    EXPECT_EQ(samples.front(), 0);
}

TEST(ToneSynth, PitchIsTheNotesFrequency) {
    // A rounded square wave crosses zero twice a cycle: 440 cycles a second.
    const auto samples = synthesize_tune(parse_music_string("ML T60 O3 A"), at_rate(22050));
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive, so a wave that touches zero and turns back from above adds no
        // crossing.
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    // The note lasts one second at T60, so a tolerance of 4 crossings allows the pitch to be about
    // 2 Hz off.
    EXPECT_NEAR(crossings, 2 * 440, 4);
}

TEST(ToneSynth, RestsAndTheGapOfNormalNotesAreSilent) {
    // At 8000 Hz the pause and the note take 4000 samples each. The note sounds for 7/8 of its
    // slot, 3500 samples, and so ends at 7500.
    const auto samples = synthesize_tune(parse_music_string("P4 O3 A"), at_rate(8000));
    ASSERT_EQ(samples.size(), 8000u);
    EXPECT_EQ(peak_of(samples, 0, 4000), 0) << "the pause";
    EXPECT_GT(peak_of(samples, 4000, 7500), 0) << "the note's sounding 7/8";
    EXPECT_EQ(peak_of(samples, 7500, 8000), 0) << "its last eighth";
}

TEST(ToneSynth, StaccatoSoundsThreeQuarters) {
    const auto samples = synthesize_tune(parse_music_string("MS O3 A"), at_rate(8000));
    ASSERT_EQ(samples.size(), 4000u);
    EXPECT_GT(peak_of(samples, 0, 3000), 0);
    EXPECT_EQ(peak_of(samples, 3000, 4000), 0);
}

TEST(ToneSynth, HighNotesKeepEveryPartialBelowHalfTheRate) {
    // B of octave 6 is 3951 Hz: at 8000 Hz only its fundamental fits.
    const auto samples = synthesize_tune(parse_music_string("ML O6 B"), at_rate(8000));
    ASSERT_FALSE(samples.empty());
    EXPECT_GT(peak_of(samples, 0, samples.size()), 0);
}

TEST(ToneSynth, LongTunesAreCutAndBadOptionsGiveNothing) {
    ToneSynthOptions short_cut = at_rate(8000);
    short_cut.longest_seconds = 1;
    // The uncut tune would be 128000 samples at this rate.
    EXPECT_EQ(synthesize_tune(parse_music_string(alarm_tune), short_cut).size(), 8000u);

    EXPECT_TRUE(synthesize_tune(parse_music_string(alarm_tune), at_rate(0)).empty());
    EXPECT_TRUE(synthesize_tune(parse_music_string(alarm_tune), at_rate(-5)).empty());
    EXPECT_TRUE(synthesize_tune({}, at_rate(22050)).empty());

    // This note is built by hand, with a negative slot and a sounding time that gives far more
    // samples than an integer type can count. It has to yield nothing rather than reach a
    // conversion or an allocation.
    MusicNote broken;
    broken.duration_seconds = -1;
    broken.sounding_seconds = 1e300;
    broken.frequency_hz = 440;
    EXPECT_TRUE(synthesize_tune({broken}, at_rate(8000)).empty());
}

}  // namespace
}  // namespace korvalis
