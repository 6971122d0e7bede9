/*
 * Makes sound clips by decoding file bytes or by computing samples. Tone, Chirp and Noise each
 * give Synthesize a function of time, and it samples that function into one channel at
 * kProceduralRate with the gain and edge fades applied. The constructor checks the shape of the
 * samples and throws on a bad one, while FromWav and Decode turn an invalid_argument into a
 * warning and a null pointer, so their callers must check for null.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/audio/CompressedAudio.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Length of the fade at each end: about 220 frames at 44100 per second.
constexpr float kEdgeSeconds = 0.005f;

int FramesFor(float seconds) {
  const float clamped = std::clamp(seconds, 0.0f, 600.0f);
  return static_cast<int>(std::lround(clamped * AudioClip::kProceduralRate));
}

// Mono samples of wave(t) for t in seconds, with short fades at both ends.
std::vector<float> Synthesize(float seconds, float amplitude,
                              const std::function<float(float)>& wave) {
  const int frames = FramesFor(seconds);
  const float gain = Mathf::Clamp01(amplitude);
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / AudioClip::kProceduralRate;
    const float remaining = static_cast<float>(frames - 1 - i) / AudioClip::kProceduralRate;
    // The nearer end sets the fade, so the first and last frames are silent. Frame 110 is about
    // 0.0025 s in and gets roughly half the gain. A clip shorter than 10 ms never reaches full
    // gain.
    const float edge = Mathf::Clamp01(std::min(t, remaining) / kEdgeSeconds);
    samples[static_cast<std::size_t>(i)] = gain * edge * wave(t);
  }
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {
  if (sampleRate_ <= 0) throw std::invalid_argument("AudioClip: the sample rate must be positive");
  // Must come before the remainder below, which would divide by zero with no channels. Five
  // samples in two channels are refused; an empty list passes and makes a clip of length 0.
  if (channels_ <= 0) throw std::invalid_argument("AudioClip: there must be at least one channel");
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
    throw std::invalid_argument("AudioClip: the samples do not fill whole frames");
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes,
                                              std::string name) {
  try {
    return WavCodec::Decode(bytes, name);
  } catch (const std::invalid_argument& error) {
    // The name is handed to the decoder without being moved, so it is still there for this
    // warning. Exceptions of other types pass through to the caller.
    Log::Warning("Audio clip '{}' is not a usable WAV file: {}", name, error.what());
    return nullptr;
  }
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes,
                                             std::string name) {
  try {
    if (CompressedAudio::LooksLikeVorbis(bytes)) return CompressedAudio::DecodeVorbis(bytes, name);
    if (CompressedAudio::LooksLikeMp3(bytes)) return CompressedAudio::DecodeMp3(bytes, name);
    // WAV is the fallback: bytes that neither check recognises land here, and the decoder's
    // refusal becomes the warning.
    return WavCodec::Decode(bytes, name);
  } catch (const std::invalid_argument& error) {
    Log::Warning("Audio clip '{}' is not a usable sound file: {}", name, error.what());
    return nullptr;
  }
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hz, float seconds,
                                           float amplitude) {
  const float omega = 2 * Mathf::PI * hz;
  return std::make_shared<AudioClip>(
      std::move(name), kProceduralRate, 1,
      Synthesize(seconds, amplitude, [omega](float t) { return std::sin(omega * t); }));
}

std::shared_ptr<AudioClip> AudioClip::Chirp(std::string name, float fromHz, float toHz,
                                            float seconds, float amplitude) {
  // The floor keeps the division for sweep away from zero. Synthesize still gets the length asked
  // for, so zero seconds gives an empty clip.
  const float duration = std::max(seconds, 1e-3f);
  const float sweep = (toHz - fromHz) / duration;
  // The phase is the integral of the rising frequency.
  auto wave = [fromHz, sweep](float t) {
    // The factor 0.5 makes the pitch at time t equal fromHz + sweep * t. From 200 to 600 Hz over 2
    // s, sweep is 200 and the pitch ends at 600 Hz; without the factor it would end at 1000 Hz.
    return std::sin(2 * Mathf::PI * (fromHz * t + 0.5f * sweep * t * t));
  };
  return std::make_shared<AudioClip>(std::move(name), kProceduralRate, 1,
                                     Synthesize(seconds, amplitude, wave));
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, float amplitude,
                                            std::uint32_t seed) {
  RandomGenerator random(seed);
  const float duration = std::max(seconds, 1e-3f);
  // The generator is captured by reference, so each call draws the next number, and Synthesize
  // calls once per frame in order, which makes the result repeatable for a seed. The level falls
  // in a straight line: 0.75 at 0.5 s of a 2 s clip.
  auto wave = [&random, duration](float t) {
    return random.Range(-1.0f, 1.0f) * (1 - t / duration);
  };
  return std::make_shared<AudioClip>(std::move(name), kProceduralRate, 1,
                                     Synthesize(seconds, amplitude, wave));
}

}  // namespace engine
