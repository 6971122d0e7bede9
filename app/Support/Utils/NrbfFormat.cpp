/*
 * Writes and reads a binary stream that holds one string or one byte array. Writing puts down the
 * fixed header, a record type, the object id, the length and payload, and an end byte. Reading
 * walks the same order through a bounds-checked cursor and gives up with an empty result at the
 * first mismatch. The reader must accept just what the writers produce, so a layout change has to
 * be made on both sides.
 */
#include "app/Support/Utils/NrbfFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace Support::Extensions {
namespace {

constexpr std::uint8_t kBinaryObjectString = 0x06;
constexpr std::uint8_t kArraySinglePrimitive = 0x0F;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::uint8_t kPrimitiveByte = 0x02;
constexpr std::int32_t kObjectId = 1;
// Record type 0, root id 1, header id -1, version 1.0.
constexpr std::array<std::uint8_t, 17> kHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF,
                                                  0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                                  0x00, 0x00, 0x00, 0x00, 0x00};

// Low byte first, whatever the machine's own order: 300 is written as 2C 01 00 00.
void PutInt32(Bytes& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

Bytes Begin(std::uint8_t recordType) {
  Bytes out(kHeader.begin(), kHeader.end());
  out.push_back(recordType);
  PutInt32(out, kObjectId);
  return out;
}

// The format stores lengths as signed 32-bit numbers, so a larger size throws here instead of
// wrapping to a negative one.
std::int32_t CheckedLength(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("too long for the binary format");
  return static_cast<std::int32_t>(size);
}

// Reads forward through the data; every read fails softly past the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t Position() const { return position_; }

  std::optional<std::uint8_t> Byte() {
    if (position_ >= data_.size()) return std::nullopt;
    return data_[position_++];
  }
  std::optional<std::int32_t> Int32() {
    // The position never passes the size, so this unsigned subtraction cannot wrap.
    if (data_.size() - position_ < 4) return std::nullopt;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{data_[position_++]} << (8 * i);
    return static_cast<std::int32_t>(bits);
  }
  // 7 bits a byte, low bits first, at most five bytes.
  std::optional<std::int32_t> Length() {
    // A set top bit means another byte follows: AC 02 gives 0x2C + (2 << 7) = 300. A value above
    // the signed 32-bit maximum is refused, as is a fifth byte that still asks for more.
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      const auto byte = Byte();
      if (!byte) return std::nullopt;
      value |= std::uint32_t{*byte & 0x7Fu} << (7 * i);
      if ((*byte & 0x80) == 0)
        return value <= std::uint32_t{std::numeric_limits<std::int32_t>::max()}
                   ? std::optional<std::int32_t>(static_cast<std::int32_t>(value))
                   : std::nullopt;
    }
    return std::nullopt;
  }
  // Returns a view into the caller's data, not a copy, and moves on only when the whole count is
  // there. A negative count from damaged input is refused before it is cast to an unsigned size.
  std::optional<std::span<const std::uint8_t>> Take(std::int32_t count) {
    if (count < 0 || data_.size() - position_ < static_cast<std::size_t>(count))
      return std::nullopt;
    const auto taken = data_.subspan(position_, static_cast<std::size_t>(count));
    position_ += static_cast<std::size_t>(count);
    return taken;
  }
  bool Expect(std::span<const std::uint8_t> bytes) {
    const auto taken = Take(static_cast<std::int32_t>(bytes.size()));
    return taken && std::equal(taken->begin(), taken->end(), bytes.begin());
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

std::optional<NrbfFormat::Value> ReadRecord(Reader& reader) {
  const auto type = reader.Byte();
  const auto id = reader.Int32();
  if (!type || !id || *id != kObjectId) return std::nullopt;
  if (*type == kBinaryObjectString) {
    const auto length = reader.Length();
    const auto text = length ? reader.Take(*length) : std::nullopt;
    if (!text) return std::nullopt;
    return std::string(text->begin(), text->end());
  }
  if (*type == kArraySinglePrimitive) {
    const auto length = reader.Int32();
    const auto primitive = reader.Byte();
    // An empty optional compares unequal to the constant, so data that ends here is refused as
    // well.
    if (!length || primitive != kPrimitiveByte) return std::nullopt;
    const auto bytes = reader.Take(*length);
    if (!bytes) return std::nullopt;
    return Bytes(bytes->begin(), bytes->end());
  }
  return std::nullopt;
}

}  // namespace

Bytes NrbfFormat::Write(std::string_view text) {
  Bytes out = Begin(kBinaryObjectString);
  auto length = static_cast<std::uint32_t>(CheckedLength(text.size()));
  // The loop body runs at least once, so empty text still gets its single zero length byte. A
  // length of 300 is written as AC 02.
  do {
    const auto low = static_cast<std::uint8_t>(length & 0x7F);
    length >>= 7;
    out.push_back(length ? (low | 0x80) : low);
  } while (length);
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(kMessageEnd);
  return out;
}

Bytes NrbfFormat::Write(std::span<const std::uint8_t> bytes) {
  Bytes out = Begin(kArraySinglePrimitive);
  PutInt32(out, CheckedLength(bytes.size()));
  out.push_back(kPrimitiveByte);
  out.insert(out.end(), bytes.begin(), bytes.end());
  out.push_back(kMessageEnd);
  return out;
}

// Bytes after the end record are left unread and are no error; the returned length tells the
// caller where they begin.
std::optional<NrbfFormat::Read> NrbfFormat::ReadFrom(std::span<const std::uint8_t> data) {
  Reader reader(data);
  if (!reader.Expect(kHeader)) return std::nullopt;
  auto value = ReadRecord(reader);
  if (!value || reader.Byte() != kMessageEnd) return std::nullopt;
  return Read{std::move(*value), reader.Position()};
}

}  // namespace Support::Extensions
