#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip;

// MP3 (libmpg123) and Ogg Vorbis (libvorbisfile) decoding into clips.
struct CompressedAudio {
  // Throw std::invalid_argument naming what is wrong with the bytes.
  static std::shared_ptr<AudioClip> DecodeMp3(std::span<const std::uint8_t> bytes,
                                              std::string name);
  static std::shared_ptr<AudioClip> DecodeVorbis(std::span<const std::uint8_t> bytes,
                                                 std::string name);
  // An Ogg page, or an MP3 stream (an ID3 tag or a frame sync) at the start.
  static bool LooksLikeVorbis(std::span<const std::uint8_t> bytes);
  static bool LooksLikeMp3(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
