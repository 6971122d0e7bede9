#include "engine/render/PictureStructure.h"

#include <cstddef>

namespace engine {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kDefineHuffmanTables = 0xC4;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr std::size_t kMostCodes = 256;

// Markers that stand alone, without a length: stuffing, TEM, SOI, EOI and the restarts.
bool StandsAlone(unsigned char marker) {
  return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
}

// Reads the tables of one segment as the decoder does: past the segment when its length lies,
// and zeros past the end of the data.
bool TablesFit(std::span<const unsigned char> jpeg, std::size_t at, long remaining) {
  const auto byte = [&](std::size_t i) -> std::size_t { return i < jpeg.size() ? jpeg[i] : 0; };
  while (remaining > 0) {
    std::size_t codes = 0;
    for (std::size_t i = 1; i <= 16; ++i) codes += byte(at + i);
    if (codes > kMostCodes) return false;
    at += 17 + codes;
    remaining -= static_cast<long>(17 + codes);
  }
  return true;
}

std::size_t BigEndian32(std::span<const unsigned char> bytes, std::size_t at) {
  return std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
         std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

}  // namespace

bool PngChunksFit(std::span<const unsigned char> png) {
  constexpr std::size_t kSignature = 8, kFrame = 12;  // length, type, checksum
  for (std::size_t at = kSignature; at + kFrame <= png.size();) {
    const std::size_t length = BigEndian32(png, at);
    if (length > png.size() - at - kFrame) return false;
    at += kFrame + length;
  }
  return true;
}

bool JpegHuffmanTablesFit(std::span<const unsigned char> jpeg) {
  // Segments carry their length; bytes between them are entropy-coded data.
  std::size_t i = 2;
  while (i + 1 < jpeg.size()) {
    const unsigned char marker = jpeg[i + 1];
    if (jpeg[i] != kMarker || marker == kMarker) {
      ++i;
    } else if (marker == kEndOfImage) {
      return true;
    } else if (StandsAlone(marker)) {
      i += 2;
    } else if (i + 3 < jpeg.size()) {
      const std::size_t length = std::size_t{jpeg[i + 2]} << 8 | jpeg[i + 3];
      if (marker == kDefineHuffmanTables && !TablesFit(jpeg, i + 4, static_cast<long>(length) - 2))
        return false;
      i += 2 + length;
    } else {
      return true;
    }
  }
  return true;
}

}  // namespace engine
