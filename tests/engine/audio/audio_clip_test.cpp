/*
 * Checks how audio clips come about: decoded from WAV bytes, encoded and decoded again, or
 * generated as tones, chirps and noise. WavBytes chains calls that append fields, so a table row
 * spells out a whole file beside the format and samples expected from it. Readable files go
 * through WavDecodeTest and unusable ones through BadWavTest, which wants no clip and a warning.
 * Generated sound is judged by measuring it, with sign changes for pitch and the peak for level.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A WAV file written by hand, field by field, so the reader is checked against the format and
// not against our own writer.
class WavBytes {
 public:
  // Copies exactly four characters, so a shorter name needs its trailing space, as in "fmt ".
  WavBytes& Tag(const char* tag) {
    bytes.insert(bytes.end(), tag, tag + 4);
    return *this;
  }
  // Appends the low `size` bytes, lowest first, as RIFF stores its numbers: U(0x414243, 3) gives
  // 0x43, 0x42, 0x41. The size may be 4 at most, since shifting a 32-bit value by 32 or more is
  // undefined.
  WavBytes& U(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }
  // The RIFF size stays 0, so the reader must find its way by the chunks and not by this field.
  WavBytes& Header() { return Tag("RIFF").U(0, 4).Tag("WAVE"); }
  // A block is one frame in bytes: two channels of 24 bits make 6, which at 48000 Hz is 288000
  // bytes a second. One 12-bit channel is cut from 1.5 to 1, but that file is there to be refused.
  WavBytes& Format(int encoding, int channels, int rate, int bits) {
    const int block = channels * bits / 8;
    return Tag("fmt ")
        .U(16, 4)
        .U(encoding, 2)
        .U(channels, 2)
        .U(rate, 4)
        .U(rate * block, 4)
        .U(block, 2)
        .U(bits, 2);
  }
  // A nonzero `size` is written in place of the real count, so a row can claim 400 bytes and
  // deliver 5. No padding byte follows an odd count.
  WavBytes& Data(const std::vector<std::uint8_t>& samples, std::uint32_t size = 0) {
    Tag("data").U(size ? size : static_cast<std::uint32_t>(samples.size()), 4);
    bytes.insert(bytes.end(), samples.begin(), samples.end());
    return *this;
  }
  std::vector<std::uint8_t> bytes;
};

// Zero counts as positive, so touching 0 from above adds nothing. A cycle crosses twice, which
// makes the pitch half the count divided by the length in seconds.
int ZeroCrossings(std::span<const float> samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings;
}

// Takes the distance from 0 on either side, and gives 0 for an empty span.
float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

}  // namespace

struct WavCase {
  const char* name;
  std::vector<std::uint8_t> file;
  int channels;
  int rate;
  std::vector<float> samples;
};

class WavDecodeTest : public testing::TestWithParam<WavCase> {};

TEST_P(WavDecodeTest, ReadsFormatAndSamples) {
  const WavCase& c = GetParam();
  const auto clip = AudioClip::FromWav(c.file, "clip");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "clip");
  EXPECT_EQ(clip->Channels(), c.channels);
  EXPECT_EQ(clip->Frequency(), c.rate);
  // Samples counts frames while Data holds each channel's value separately: four stereo values are
  // two samples.
  EXPECT_EQ(clip->Samples(), static_cast<int>(c.samples.size()) / c.channels);
  // Stops the test on a mismatch, because the loop below indexes Data by the expected count.
  ASSERT_EQ(clip->Data().size(), c.samples.size());
  for (std::size_t i = 0; i < c.samples.size(); ++i)
    EXPECT_NEAR(clip->Data()[i], c.samples[i], 1e-4) << "sample " << i;
}

// Shifting out the bit pattern, lowest byte first, gives the same bytes on a machine of either
// byte order, and memcpy reads the pattern without breaking the aliasing rules.
std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
  std::vector<std::uint8_t> bytes;
  for (float value : values) {
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
  }
  return bytes;
}

// 16-bit values are divided by 32768, so 0x4000 is 0.5. 8-bit ones are unsigned around 128, so 192
// is 64 / 128 = 0.5. The 24-bit 0xE00000 is negative, -0x200000 / 0x800000 = -0.25. The float row
// skips a 3-byte chunk with its padding byte and limits 2.0 to 1. The extensible row carries its
// real encoding, 1, in the extra fields. The truncated row has 5 bytes for frames of 4, so one
// frame is kept.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeTest,
    testing::Values(WavCase{"Pcm16Mono",
                            WavBytes()
                                .Header()
                                .Format(1, 1, 8000, 16)
                                .Data({0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F})
                                .bytes,
                            1,
                            8000,
                            {0.5f, -0.5f, 32767 / 32768.0f}},
                    WavCase{"Pcm8Mono",
                            WavBytes().Header().Format(1, 1, 11025, 8).Data({128, 0, 192}).bytes,
                            1,
                            11025,
                            {0, -1, 0.5f}},
                    WavCase{"Pcm24Stereo",
                            WavBytes()
                                .Header()
                                .Format(1, 2, 48000, 24)
                                .Data({0x00, 0x00, 0x40, 0x00, 0x00, 0xE0})
                                .bytes,
                            2,
                            48000,
                            {0.5f, -0.25f}},
                    WavCase{"FloatStereoAfterAnOddSizedChunk",
                            WavBytes()
                                .Header()
                                .Tag("LIST")
                                .U(3, 4)
                                .U(0x414243, 3)
                                .U(0, 1)
                                .Format(3, 2, 44100, 32)
                                .Data(FloatBytes({0.25f, -0.75f, 2.0f, 0}))
                                .bytes,
                            2,
                            44100,
                            {0.25f, -0.75f, 1.0f, 0}},
                    WavCase{"Extensible16",
                            WavBytes()
                                .Header()
                                .Tag("fmt ")
                                .U(40, 4)
                                .U(0xFFFE, 2)
                                .U(1, 2)
                                .U(22050, 4)
                                .U(44100, 4)
                                .U(2, 2)
                                .U(16, 2)
                                .U(22, 2)
                                .U(16, 2)
                                .U(4, 4)
                                .U(1, 2)
                                .U(0, 4)
                                .U(0, 4)
                                .U(0, 4)
                                .U(0, 2)
                                .Data({0x00, 0x20})
                                .bytes,
                            1,
                            22050,
                            {0.25f}},
                    WavCase{"TruncatedDataKeepsWholeFrames",
                            WavBytes()
                                .Header()
                                .Format(1, 2, 8000, 16)
                                .Data({0x00, 0x40, 0x00, 0x40, 0x00}, 400)
                                .bytes,
                            2,
                            8000,
                            {0.5f, 0.5f}}),
    [](const auto& test) { return std::string(test.param.name); });

struct BadWavCase {
  const char* name;
  std::vector<std::uint8_t> file;
};

class BadWavTest : public testing::TestWithParam<BadWavCase> {};

TEST_P(BadWavTest, GivesNoClipAndAWarning) {
  // Cleared first, because the row before logs the same text and would satisfy the check.
  Log::Clear();
  EXPECT_EQ(AudioClip::FromWav(GetParam().file, "broken"), nullptr);
  EXPECT_TRUE(Log::Contains("Audio clip 'broken' is not a usable WAV file"));
}

// The rows with a bad channel count, rate, encoding or sample size still carry a data chunk, so it
// is the format that gets them refused. In DataBeforeFormat both chunks are well formed and only
// their order is wrong, as samples can't be read before their layout is known.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadWavTest,
    testing::Values(
        BadWavCase{"Empty", {}},
        BadWavCase{"NotRiff", WavBytes().Tag("OggS").U(0, 4).Tag("WAVE").bytes},
        BadWavCase{"NotWave", WavBytes().Tag("RIFF").U(0, 4).Tag("AVI ").bytes},
        BadWavCase{"NoData", WavBytes().Header().Format(1, 1, 8000, 16).bytes},
        BadWavCase{"DataBeforeFormat",
                   WavBytes().Header().Data({0, 0}).Format(1, 1, 8000, 16).bytes},
        BadWavCase{"NoChannels", WavBytes().Header().Format(1, 0, 8000, 16).Data({0, 0}).bytes},
        BadWavCase{"NoSampleRate", WavBytes().Header().Format(1, 1, 0, 16).Data({0, 0}).bytes},
        BadWavCase{"Compressed", WavBytes().Header().Format(0x55, 1, 8000, 16).Data({0, 0}).bytes},
        BadWavCase{"OddSampleSize", WavBytes().Header().Format(1, 1, 8000, 12).Data({0, 0}).bytes},
        BadWavCase{"ShortFormat", WavBytes().Header().Tag("fmt ").U(4, 4).U(1, 2).U(1, 2).bytes}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AudioClipTest, EncodedClipDecodesToTheSameSoundAtTheGivenRate) {
  const auto tone = AudioClip::Tone("beep", 440, 0.05f);
  // The rate given to the encoder only labels the file: the clip comes back at 22050 Hz with as
  // many samples as before, so nothing is resampled. The tolerance allows for rounding on the way.
  const auto copy = AudioClip::FromWav(WavCodec::Encode(*tone, 22050), "copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Frequency(), 22050);
  ASSERT_EQ(copy->Samples(), tone->Samples());
  for (int i = 0; i < tone->Samples(); ++i) ASSERT_NEAR(copy->Data()[i], tone->Data()[i], 1e-4);
}

TEST(AudioClipTest, ToneHasItsPitchLengthAndLevelAndStartsAndEndsSilent) {
  const auto tone = AudioClip::Tone("A", 440, 0.5f, 0.5f);
  EXPECT_EQ(tone->Name(), "A");
  EXPECT_EQ(tone->Channels(), 1);
  EXPECT_NEAR(tone->Length(), 0.5f, 1e-4);
  // 440 Hz for 0.5 s is 220 cycles, hence 440 crossings.
  EXPECT_NEAR(ZeroCrossings(tone->Data()), 440, 2);  // two a cycle
  EXPECT_NEAR(Peak(tone->Data()), 0.5f, 0.01f);
  // A sound that starts or stops away from 0 is heard as a click.
  EXPECT_NEAR(tone->Data().front(), 0, 1e-3);
  EXPECT_NEAR(tone->Data().back(), 0, 1e-3);
}

TEST(AudioClipTest, ChirpRisesFromOnePitchToTheOther) {
  const auto chirp = AudioClip::Chirp("rise", 200, 1000, 1);
  const auto data = chirp->Data();
  // An even climb from 200 to 1000 Hz passes 600 Hz in the middle. The first half then averages
  // 400 Hz, which is 200 cycles in its 0.5 s and so 400 crossings.
  const auto half = data.size() / 2;
  // Mean pitch of each half: 400 Hz, then 800 Hz.
  EXPECT_NEAR(ZeroCrossings(data.subspan(0, half)), 400, 4);
  EXPECT_NEAR(ZeroCrossings(data.subspan(half)), 800, 4);
}

TEST(AudioClipTest, NoiseRepeatsWithItsSeedAndDecays) {
  const auto a = AudioClip::Noise("hit", 0.2f, 0.5f, 7);
  const auto b = AudioClip::Noise("hit", 0.2f, 0.5f, 7);
  const auto other = AudioClip::Noise("hit", 0.2f, 0.5f, 8);
  // std::equal reads as many samples from the second clip as the first one has, so the clips must
  // be of equal length, as they are here.
  EXPECT_TRUE(std::equal(a->Data().begin(), a->Data().end(), b->Data().begin()));
  EXPECT_FALSE(std::equal(a->Data().begin(), a->Data().end(), other->Data().begin()));
  const auto tenth = a->Data().size() / 10;
  // A level falling evenly from 0.5 to 0 would run from 0.45 to 0.4 in the second tenth and stay
  // at or below 0.1 in the last two, which fits both limits.
  EXPECT_GT(Peak(a->Data().subspan(tenth, tenth)), 0.35f);
  EXPECT_LT(Peak(a->Data().subspan(8 * tenth)), 0.11f);
}

TEST(AudioClipTest, NegativeLengthMakesAnEmptyClip) {
  // A length below 0 counts as none, and the caller still gets a clip rather than null.
  EXPECT_EQ(AudioClip::Tone("none", 440, -1)->Samples(), 0);
}

TEST(AudioClipTest, FramesMustBeWhole) {
  // Three values don't divide into frames of two, and with a rate of 0 a length in seconds
  // couldn't be worked out.
  EXPECT_THROW(AudioClip("x", 8000, 2, {0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", 0, 1, {}), std::invalid_argument);
}
