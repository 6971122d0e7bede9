/*
 * Turns colour text into an engine colour, or into nothing when the text cannot be read. A leading
 * '#' commits the text to the hex path, with no second try as a name; other text is lower-cased
 * and looked up in a fixed table. Both paths meet in one packed RRGGBBAA integer, which is split
 * into bytes at the end.
 */
#include "app/Support/Utils/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace Support::Extensions {
namespace {

// The names the engine's colour parser has always known, as RRGGBBAA.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> kNames = {{
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},
    {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},      {"fuchsia", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},    {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"black", 0x000000FF},    {"orange", 0xFFA500FF},    {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},   {"green", 0x008000FF},     {"olive", 0x808000FF},
    {"navy", 0x000080FF},     {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},
    {"magenta", 0xFF00FFFF},
}};

// Each cast keeps only the low eight bits, so the shifts need no masks: 0xFFA500FF gives 255, 165,
// 0, 255.
engine::Color FromPacked(std::uint32_t rgba) {
  return engine::Color::FromBytes(
      static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
      static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// Takes at most eight digits, since a ninth would push the first out of the 32 bits; ParseHex
// keeps to that limit.
std::optional<std::uint32_t> HexDigits(std::string_view digits) {
  std::uint32_t value = 0;
  for (const char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(std::stoi(std::string(1, c), nullptr, 16));
  }
  return value;
}

std::optional<engine::Color> ParseHex(std::string_view digits) {
  std::string full;
  if (digits.size() == 3 || digits.size() == 4) {
    // The short forms double each digit: "F80" becomes "FF8800".
    for (const char c : digits) full.append(2, c);
  } else if (digits.size() == 6 || digits.size() == 8) {
    full = digits;
  } else {
    return std::nullopt;
  }
  // Without alpha digits the colour is opaque.
  if (full.size() == 6) full += "FF";
  const auto packed = HexDigits(full);
  return packed ? std::optional(FromPacked(*packed)) : std::nullopt;
}

}  // namespace

std::optional<engine::Color> HtmlColor::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [name, rgba] : kNames)
    if (name == lower) return FromPacked(rgba);
  return std::nullopt;
}

}  // namespace Support::Extensions
