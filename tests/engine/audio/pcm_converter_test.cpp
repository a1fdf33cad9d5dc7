/*
 * Checks the conversion of clips to the 16-bit samples an output wants: raising the rate by a
 * whole factor with points interpolated between frames, and fitting mono or stereo to the output's
 * channels. A conversion can be done whole or in slices that write into one shared buffer, and
 * both must agree.
 */
#include "engine/audio/pcm_converter.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

TEST(PcmConverter, DoublesTheRateBetweenNeighboursAndSpreadsMonoOverBothChannels) {
    // The clamping comes before the interpolation: halfway from -1 to the clamped 1 is 0, as
    // expected below, while the raw 2 would give 0.5, or about 16384.
    const AudioClip mono = AudioClip::FromFloat("M", 22050, 1, {0.f, 0.5f, -1.f, 2.f});
    std::vector<int16_t> out;
    ASSERT_TRUE(PcmConverter::ToInt16(mono, 44100, 2, out));
    // Each frame, then the point halfway to the next; the last frame is held; 2 is clamped to full scale.
    const std::vector<int16_t> expected = {0,      0,      8192, 8192, 16384, 16384, -8192, -8192,
                                           -32767, -32767, 0,    0,    32767, 32767, 32767, 32767};
    ASSERT_EQ(out.size(), expected.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1) << "sample " << i;
}

// Mixing down averages each pair, so 16384 and -16384 cancel to 0.
TEST(PcmConverter, MixesStereoDownAndKeepsTheRateOfAnOutputThatMatches) {
    const AudioClip stereo = AudioClip::FromInt16("S", 44100, 2, {16384, -16384, 32767, 32767});
    std::vector<int16_t> out;
    ASSERT_TRUE(PcmConverter::ToInt16(stereo, 44100, 1, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0], 0, 1);
    EXPECT_NEAR(out[1], 32767, 1);
    ASSERT_TRUE(PcmConverter::ToInt16(stereo, 44100, 2, out));
    EXPECT_NEAR(out[0], 16383, 1);
    EXPECT_NEAR(out[1], -16383, 1);
}

TEST(PcmConverter, SlicesMakeTheSameSamplesAsOneConversionAndOtherRatesAreRefused) {
    std::vector<float> samples(5000);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(std::rand() % 2001 - 1000) / 1000.f;
    const AudioClip clip = AudioClip::FromFloat("Noise", 11025, 1, std::move(samples));
    std::vector<int16_t> whole;
    ASSERT_TRUE(PcmConverter::ToInt16(clip, 44100, 2, whole));
    ASSERT_EQ(whole.size(), PcmConverter::OutputLength(clip, 44100, 2));
    // The filler makes any position that no slice writes stand out.
    std::vector<int16_t> sliced(whole.size(), 12345);
    // Slices start at 0, 1337, 2674 and 4011. The last asks for frames up to 5348 of only 5000, so
    // Convert has to stop at the end of the clip.
    for (size_t first = 0; first < clip.frameCount(); first += 1337)
        ASSERT_TRUE(PcmConverter::Convert(clip, 44100, 2, sliced.data(), first, 1337));
    EXPECT_EQ(sliced, whole);

    std::vector<int16_t> untouched = {7};
    EXPECT_FALSE(PcmConverter::ToInt16(clip, 32000, 2, untouched)) << "not a whole multiple";
    EXPECT_FALSE(PcmConverter::ToInt16(clip, 44100, 6, untouched)) << "more channels than two";
    EXPECT_FALSE(PcmConverter::ToInt16(AudioClip(), 44100, 2, untouched)) << "empty";
    EXPECT_EQ(untouched, std::vector<int16_t>{7});
}

}  // namespace
}  // namespace engine
