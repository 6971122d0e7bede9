/*
 * Converts WAV bytes into clips of float samples in [-1, 1], and clips back into 16-bit PCM WAV.
 * Decode walks the RIFF chunks through a Reader, remembers the format chunk and returns at the
 * first data chunk. Check has to pass before ReadSamples, which divides by the frame size and
 * relies on a supported sample width. Encode writes a 44-byte header followed by the samples.
 */
#include "engine/audio/WavCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

struct Format {
  std::uint16_t encoding = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

// Little-endian reads that never run past the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  // Takes at most 4 bytes, lowest first: 44 AC gives 0xAC44, or 44100. Too few bytes throw,
  // whereas Take shortens its result; both keep offset_ within the bytes, so Remaining cannot
  // wrap.
  std::uint32_t Read(int size) {
    if (Remaining() < static_cast<std::size_t>(size))
      throw std::invalid_argument("the file ends inside a header");
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += size;
    return value;
  }
  // The next four-character code.
  std::string ReadTag() {
    // Near the end this can be shorter than four characters, which then matches no expected tag.
    const auto tag = Take(4);
    return {tag.begin(), tag.end()};
  }
  std::span<const std::uint8_t> Take(std::size_t size) {
    const auto taken = bytes_.subspan(offset_, std::min(size, Remaining()));
    offset_ += taken.size();
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

Format ReadFormat(std::span<const std::uint8_t> chunk) {
  Reader reader(chunk);
  Format format;
  format.encoding = static_cast<std::uint16_t>(reader.Read(2));
  format.channels = static_cast<int>(reader.Read(2));
  // A value beyond the int range turns negative here and is refused by Check.
  format.sampleRate = static_cast<int>(reader.Read(4));
  reader.Read(4);  // byte rate
  reader.Read(2);  // block align, recomputed from the sample size
  format.bits = static_cast<int>(reader.Read(2));
  // The extensible form keeps the real encoding 24 bytes into the chunk, so the fields between are
  // read just to step over them.
  if (format.encoding == kExtensible) {
    reader.Read(2);                                                // extension size
    reader.Read(2);                                                // valid bits
    reader.Read(4);                                                // channel mask
    format.encoding = static_cast<std::uint16_t>(reader.Read(2));  // first field of the sub-format
  }
  return format;
}

// Leaves frames of 1 byte (8-bit mono) to 64 bytes (16 channels of 32 bits), so the frame size is
// never 0.
void Check(const Format& format) {
  if (format.encoding != kPcm && format.encoding != kFloat)
    throw std::invalid_argument("only PCM and float samples are supported");
  const bool pcmBits =
      format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
  if ((format.encoding == kPcm && !pcmBits) || (format.encoding == kFloat && format.bits != 32))
    throw std::invalid_argument("unsupported sample size");
  if (format.channels < 1 || format.channels > 16) throw std::invalid_argument("bad channel count");
  if (format.sampleRate < 1 || format.sampleRate > 768000)
    throw std::invalid_argument("bad sample rate");
}

float SampleAt(const std::uint8_t* bytes, const Format& format) {
  if (format.encoding == kFloat) {
    float value;
    const std::uint32_t raw = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                              std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    std::memcpy(&value, &raw, sizeof value);
    // NaN and infinities become silence, since clamping would let NaN through.
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  }
  // 0 gives -1, 128 gives 0 and 255 gives about 0.992.
  if (format.bits == 8) return (bytes[0] - 128) / 128.0f;  // 8-bit samples are unsigned
  const int size = format.bits / 8;
  std::uint32_t raw = 0;
  for (int i = 0; i < size; ++i) raw |= std::uint32_t{bytes[i]} << (8 * i);
  // One divisor then serves each width: 16-bit 0x4000 becomes 0x40000000, which is 0.5, and 24-bit
  // 0x800000 becomes -1.
  raw <<= 32 - format.bits;  // sign bit to the top
  return static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
}

std::vector<float> ReadSamples(std::span<const std::uint8_t> data, const Format& format) {
  const std::size_t size = static_cast<std::size_t>(format.bits / 8);
  const std::size_t frameSize = size * static_cast<std::size_t>(format.channels);
  // Counts whole frames only: 10 bytes of 16-bit stereo hold two 4-byte frames, so 4 samples, and
  // the last 2 bytes are dropped.
  const std::size_t count = data.size() / frameSize * format.channels;
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = SampleAt(data.data() + i * size, format);
  return samples;
}

// Lowest byte first: 44100 in 4 bytes is written as 44 AC 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + std::strlen(tag));
}

}  // namespace

std::shared_ptr<AudioClip> WavCodec::Decode(std::span<const std::uint8_t> bytes, std::string name) {
  Reader reader(bytes);
  if (reader.ReadTag() != "RIFF") throw std::invalid_argument("not a RIFF file");
  // The RIFF size is skipped; the walk goes by the bytes really present.
  reader.Read(4);
  if (reader.ReadTag() != "WAVE") throw std::invalid_argument("not a WAVE file");
  std::optional<Format> format;
  // A chunk header takes 8 bytes, so a shorter tail ends the walk instead of throwing.
  while (reader.Remaining() >= 8) {
    const std::string tag = reader.ReadTag();
    const std::uint32_t size = reader.Read(4);
    const auto chunk = reader.Take(size);  // a truncated last chunk keeps what is there
    if (size % 2 == 1) reader.Take(1);     // chunks are padded to an even size
    if (tag == "fmt ") format = ReadFormat(chunk);
    // Take has already moved past the chunk, so unknown ones are skipped here.
    if (tag != "data") continue;
    if (!format) throw std::invalid_argument("the data comes before the format");
    Check(*format);
    return std::make_shared<AudioClip>(std::move(name), format->sampleRate, format->channels,
                                       ReadSamples(chunk, *format));
  }
  throw std::invalid_argument("no data chunk");
}

std::vector<std::uint8_t> WavCodec::Encode(const AudioClip& clip, int sampleRate) {
  const int rate = sampleRate > 0 ? sampleRate : clip.Frequency();
  const auto samples = clip.Data();
  // Two bytes per sample, whatever the clip was decoded from.
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  const auto channels = static_cast<std::uint32_t>(clip.Channels());
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // Counts what follows the first 8 bytes: the other 36 header bytes and the samples.
  Put(out, 36 + dataSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, kPcm, 2);
  Put(out, channels, 2);
  Put(out, static_cast<std::uint32_t>(rate), 4);
  Put(out, static_cast<std::uint32_t>(rate) * channels * 2, 4);
  Put(out, channels * 2, 2);
  Put(out, 16, 2);
  PutTag(out, "data");
  Put(out, dataSize, 4);
  for (const float sample : samples) {
    // Clamping keeps the product within 16 bits: 1 gives 32767, -1 gives -32767 and 0.5 rounds to
    // 16384.
    const auto value =
        static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace engine
