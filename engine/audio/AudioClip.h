#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: interleaved PCM frames as floats in [-1, 1]. Clips are shared
// (std::shared_ptr) by the sources that play them. The procedural makers let every named sound
// exist before there is art for it.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  // A RIFF/WAVE file (PCM 8, 16, 24 or 32 bit, or 32-bit float); nothing, and a warning in the
  // log, when the bytes are not one.
  static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes,
                                            std::string name = {});
  // A WAV, MP3 or Ogg Vorbis file, told apart by its first bytes; nothing, and a warning in the
  // log, when the bytes are none of them or do not decode.
  static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes,
                                           std::string name = {});
  // A sine tone that fades in and out over a few milliseconds, so it starts and ends without a
  // click.
  static std::shared_ptr<AudioClip> Tone(std::string name, float hz, float seconds,
                                         float amplitude = 0.5f);
  // A sine sweep from one pitch to another.
  static std::shared_ptr<AudioClip> Chirp(std::string name, float fromHz, float toHz, float seconds,
                                          float amplitude = 0.5f);
  // White noise that decays to silence, a stand-in for splashes and hits. The same seed makes
  // the same noise.
  static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float amplitude = 0.5f,
                                          std::uint32_t seed = 1);

  const std::string& Name() const { return name_; }
  int Frequency() const { return sampleRate_; }
  int Channels() const { return channels_; }
  // Frames (one sample per channel each).
  int Samples() const { return static_cast<int>(samples_.size()) / channels_; }
  float Length() const { return static_cast<float>(Samples()) / static_cast<float>(sampleRate_); }
  std::span<const float> Data() const { return samples_; }

  static constexpr int kProceduralRate = 44100;

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace engine
