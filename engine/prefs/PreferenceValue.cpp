/*
 * Turns a preference value into bytes and back: one tag byte for the type, then either the text as
 * it is or the four bytes of a number. This is the stored format, so changing a tag or the byte
 * order would make saved values unreadable or wrong.
 */
#include "engine/prefs/PreferenceValue.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char kStringTag = 's';
constexpr char kIntTag = 'i';
constexpr char kFloatTag = 'f';

std::string EncodeBits(char tag, std::uint32_t bits) {
  std::string bytes(1, tag);
  // Lowest byte first on any machine: the int 258 becomes 'i', 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
  return bytes;
}

std::optional<std::uint32_t> DecodeBits(std::string_view payload) {
  if (payload.size() != 4) return std::nullopt;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Going through unsigned char keeps a byte such as 0xFF from spreading its sign bit over the
    // higher bytes.
    bits |= std::uint32_t{static_cast<unsigned char>(payload[i])} << (8 * i);
  }
  return bits;
}

}  // namespace

std::string EncodePreferenceValue(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return kStringTag + *text;
  if (const auto* number = std::get_if<int>(&value)) {
    return EncodeBits(kIntTag, std::bit_cast<std::uint32_t>(*number));
  }
  return EncodeBits(kFloatTag, std::bit_cast<std::uint32_t>(std::get<float>(value)));
}

std::optional<PreferenceValue> DecodePreferenceValue(std::string_view bytes) {
  // substr(1) would throw on empty input. A lone string tag is valid and gives an empty string.
  if (bytes.empty()) return std::nullopt;
  const std::string_view payload = bytes.substr(1);
  if (bytes.front() == kStringTag) return PreferenceValue{std::string(payload)};
  const auto bits = DecodeBits(payload);
  if (!bits) return std::nullopt;
  if (bytes.front() == kIntTag) return PreferenceValue{std::bit_cast<int>(*bits)};
  if (bytes.front() == kFloatTag) return PreferenceValue{std::bit_cast<float>(*bits)};
  return std::nullopt;
}

}  // namespace engine
