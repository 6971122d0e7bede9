/*
 * Decodes a whole MP3 or Ogg Vorbis sound from memory into interleaved float samples and wraps
 * them in a clip. libmpg123 is fed all the bytes at once and then drained, while libvorbisfile
 * pulls them through the callbacks over a MemoryStream. Both loops give up beyond kMaxSamples.
 * Destructors release the library state, so a throw halfway through leaks nothing.
 */
#include "engine/audio/CompressedAudio.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Decoding longer than this is refused rather than filling memory: about 20 minutes of stereo.
constexpr std::size_t kMaxSamples = 44100u * 2 * 60 * 20;

// Owns one decoder. A failed mpg123_new throws from the constructor, so the destructor does not
// run on a null handle; copying is off because two owners would delete the same handle.
struct Mpg123Handle {
  Mpg123Handle() {
    int error = MPG123_OK;
    handle = mpg123_new(nullptr, &error);
    if (!handle) throw std::invalid_argument(mpg123_plain_strerror(error));
  }
  ~Mpg123Handle() {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
  Mpg123Handle(const Mpg123Handle&) = delete;
  Mpg123Handle& operator=(const Mpg123Handle&) = delete;
  mpg123_handle* handle;
};

// The byte cursor libvorbisfile reads through.
struct MemoryStream {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// Follows fread: the result counts whole items, and 0 tells the library that the stream has ended.
// With size 1, count 4096 and 100 bytes left, it copies 100 and returns 100.
std::size_t ReadStream(void* into, std::size_t size, std::size_t count, void* stream) {
  auto& memory = *static_cast<MemoryStream*>(stream);
  const std::size_t wanted = size * count;
  const std::size_t n = std::min(wanted, memory.bytes.size() - memory.at);
  std::memcpy(into, memory.bytes.data() + memory.at, n);
  memory.at += n;
  return size ? n / size : 0;
}

int SeekStream(void* stream, ogg_int64_t offset, int whence) {
  auto& memory = *static_cast<MemoryStream*>(stream);
  const auto size = static_cast<ogg_int64_t>(memory.bytes.size());
  const ogg_int64_t base =
      whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(memory.at) : size;
  const ogg_int64_t target = base + offset;
  // The end itself is a valid target, since the library seeks there to learn the length. Refusing
  // anything beyond keeps the cursor within the bytes, so the subtraction in ReadStream cannot
  // wrap.
  if (target < 0 || target > size) return -1;
  memory.at = static_cast<std::size_t>(target);
  return 0;
}

long TellStream(void* stream) {
  return static_cast<long>(static_cast<MemoryStream*>(stream)->at);
}

}  // namespace

bool CompressedAudio::LooksLikeVorbis(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

bool CompressedAudio::LooksLikeMp3(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0) return true;
  // A frame sync is eleven set bits: FF FB passes, because FB & E0 is E0.
  return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

std::shared_ptr<AudioClip> CompressedAudio::DecodeMp3(std::span<const std::uint8_t> bytes,
                                                      std::string name) {
  Mpg123Handle mpg;
  // The loop below reads the buffer as floats, which holds only with this flag set.
  mpg123_param(mpg.handle, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_QUIET, 0);
  if (mpg123_open_feed(mpg.handle) != MPG123_OK ||
      mpg123_feed(mpg.handle, bytes.data(), bytes.size()) != MPG123_OK)
    throw std::invalid_argument(mpg123_strerror(mpg.handle));
  long rate = 0;
  int channels = 0, encoding = 0;
  std::vector<float> samples;
  std::vector<unsigned char> buffer(16384);
  for (;;) {
    std::size_t done = 0;
    const int status = mpg123_read(mpg.handle, buffer.data(), buffer.size(), &done);
    // The format is announced before the samples it applies to, so there is nothing to append yet.
    if (status == MPG123_NEW_FORMAT) {
      mpg123_getformat(mpg.handle, &rate, &channels, &encoding);
      continue;
    }
    const auto* decoded = reinterpret_cast<const float*>(buffer.data());
    samples.insert(samples.end(), decoded, decoded + done / sizeof(float));
    if (samples.size() > kMaxSamples) throw std::invalid_argument("the sound is too long");
    // All the bytes were fed up front, so a request for more is the normal end. The test follows
    // the insert, which keeps samples delivered together with that status.
    if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
    if (status != MPG123_OK) throw std::invalid_argument(mpg123_strerror(mpg.handle));
  }
  if (rate <= 0 || channels <= 0 || samples.empty())
    throw std::invalid_argument("no MPEG audio frame in the bytes");
  // Cuts an incomplete last frame: 7 stereo samples become 6.
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), channels,
                                     std::move(samples));
}

std::shared_ptr<AudioClip> CompressedAudio::DecodeVorbis(std::span<const std::uint8_t> bytes,
                                                         std::string name) {
  MemoryStream stream{bytes};
  OggVorbis_File file;
  // No close callback, as the bytes belong to the caller.
  const ov_callbacks callbacks{ReadStream, SeekStream, nullptr, TellStream};
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
    throw std::invalid_argument("not an Ogg Vorbis stream");
  // Declared only once the file is open, so each later throw or return clears it.
  struct Closer {
    OggVorbis_File* file;
    ~Closer() { ov_clear(file); }
  } closer{&file};
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels <= 0 || info->rate <= 0)
    throw std::invalid_argument("an Ogg Vorbis stream without a usable header");
  const int channels = info->channels;
  std::vector<float> samples;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames < 0) throw std::invalid_argument("a damaged Ogg Vorbis stream");
    // A chained stream can change format between sections, but a clip has a single channel count.
    if (ov_info(&file, section)->channels != channels)
      throw std::invalid_argument("an Ogg Vorbis stream whose channel count changes");
    // The library hands out one array per channel; two stereo frames are stored as L0 R0 L1 R1.
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][f]);
    if (samples.size() > kMaxSamples) throw std::invalid_argument("the sound is too long");
  }
  if (samples.empty()) throw std::invalid_argument("an Ogg Vorbis stream without sound");
  return std::make_shared<AudioClip>(std::move(name), static_cast<int>(info->rate), channels,
                                     std::move(samples));
}

}  // namespace engine
