#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// RIFF/WAVE reading and writing.
struct WavCodec {
  // Throws std::invalid_argument naming what is wrong with the bytes.
  static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name);
  // 16-bit PCM. sampleRate overrides the clip's own, which plays it faster or slower.
  static std::vector<std::uint8_t> Encode(const AudioClip& clip, int sampleRate = 0);
};

}  // namespace engine
