/*
 * Decodes MP3 and Ogg copies of one known beep and compares rate, channels, length, peak and pitch
 * with the source tone. Lossy coding alters the samples, so the last three are checked within
 * margins. Each parameterized test runs once per format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;

// beep.wav: a quarter second of 440 Hz at 22,050 Hz, mono, peak 12000 of 32767; the build
// encodes it with lame and oggenc.
std::vector<std::uint8_t> Sound(const std::string& file) {
  // A file that cannot be opened gives an empty vector, which the size check in the decoding test
  // reports.
  std::ifstream in(std::filesystem::path(TOLVANE_SOUNDS_DIR) / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Counts changes of sign, with zero taken as positive. A sine changes sign twice a period, so the
// count stands for the pitch.
int ZeroCrossings(const AudioClip& clip) {
  int crossings = 0;
  const auto data = clip.Data();
  for (std::size_t i = 1; i < data.size(); ++i) crossings += (data[i - 1] < 0) != (data[i] < 0);
  return crossings;
}

class CompressedAudioTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CompressedAudioTest, DecodesTheToneItWasMadeFrom) {
  const auto bytes = Sound(GetParam());
  ASSERT_GT(bytes.size(), 100u);
  const auto clip = AudioClip::Decode(bytes, "beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_GT(clip->Length(), 0.24f);  // encoders pad, never cut
  EXPECT_LT(clip->Length(), 0.40f);
  const auto data = clip->Data();
  // The projection only guides the comparison; max returns the sample with its sign, hence the
  // second abs.
  const float peak = std::ranges::max(data, {}, [](float v) { return std::abs(v); });
  EXPECT_NEAR(std::abs(peak), 12000.0f / 32768, 0.06f);
  EXPECT_NEAR(ZeroCrossings(*clip), 2 * 440 * 0.25, 25);  // the pitch survived
}

TEST_P(CompressedAudioTest, AFileCutBeforeItsFirstFrameGivesNothingAndAWarning) {
  auto bytes = Sound(GetParam());
  // The min keeps resize from padding a shorter file with zeros.
  bytes.resize(std::min<std::size_t>(bytes.size(), 40));
  engine::Log::Clear();
  EXPECT_FALSE(AudioClip::Decode(bytes, "cut"));
  EXPECT_TRUE(engine::Log::Contains("Audio clip 'cut' is not a usable sound file"));
}

INSTANTIATE_TEST_SUITE_P(Formats, CompressedAudioTest, ::testing::Values("beep.mp3", "beep.ogg"),
                         [](const auto& param) {
                           // "beep.mp3" becomes "mp3", since a dot is not allowed in a test name.
                           return std::string(param.param).substr(5);
                         });

TEST(SoundFileTest, TheBytesNotTheNameTellTheFormat) {
  const auto wav = Sound("beep.wav");
  const auto clip = AudioClip::Decode(wav, "beep.mp3");
  ASSERT_TRUE(clip);
  // Integer division gives 5512. WAV adds no encoder padding, so the count can be exact.
  EXPECT_EQ(clip->Samples(), 22050 / 4);
  EXPECT_FALSE(AudioClip::Decode(std::vector<std::uint8_t>{'j', 'u', 'n', 'k', 0, 1, 2, 3}));
}

}  // namespace
