/*
 * Holds RGBA pixels, decodes pictures into them and numbers their changes. Decode checks the
 * signature, the structure and the declared size before the full decode, and makes a texture only
 * once that has succeeded. SetPixel merely marks the pixels as changed; the next request for the
 * revision takes a new number from a counter shared by all textures.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/render/PictureStructure.h"

namespace engine {
namespace {

// Pictures come from outside (flags, shared pictures): a header may declare any size, and the
// decoder allocates for it and decodes it (a second for 30 megapixels) before it finds the data
// missing. No picture the app shows is larger.
constexpr long long kMaximumPixels = 4096LL * 4096;

std::string_view Head(std::span<const unsigned char> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool IsPng(std::span<const unsigned char> bytes) {
  return Head(bytes).starts_with("\x89PNG\r\n\x1a\n");
}

bool IsJpeg(std::span<const unsigned char> bytes) {
  return Head(bytes).starts_with("\xFF\xD8\xFF");
}

// The decoder's reason can quote bytes of the input (a PNG chunk's name): only printable ones
// may reach a log line, and an empty reason still says something.
std::string PrintableReason(const char* reason) {
  std::string text = reason ? reason : "";
  std::replace_if(
      text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c >= 0x7f; }, '?');
  return text.empty() ? "unknown format" : text;
}

std::uint8_t ToByte(float channel) {
  // Adding 0.5 rounds to the nearest byte: a channel of 0.5 gives 127.5 + 0.5, stored as 128.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Texture dimensions must be positive");
  // The pixels start as transparent black. Widening each factor first keeps the product from
  // overflowing int.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const unsigned char> bytes, std::string name,
                                             std::string* whyNot) {
  const auto fail = [&](std::string reason) -> std::shared_ptr<Texture2D> {
    if (whyNot) *whyNot = std::move(reason);
    return nullptr;
  };
  // The decoder takes the length as an int.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return fail("image too large");
  if (!IsPng(bytes) && !IsJpeg(bytes)) return fail("not a PNG or JPEG picture");
  if (IsPng(bytes) && !PngChunksFit(bytes)) return fail("truncated PNG chunk");
  if (IsJpeg(bytes) && !JpegHuffmanTablesFit(bytes)) return fail("bad Huffman table");
  int width = 0, height = 0, channels = 0;
  const int size = static_cast<int>(bytes.size());
  // This reads only the header, so an oversized picture is refused before its pixels are decoded.
  // The limit is on area: 8192 x 2048 just passes. The product is widened because 65536 x 65536
  // would overflow int. A header that cannot be read falls through to the load, which supplies the
  // reason.
  if (stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) &&
      static_cast<long long>(width) * height > kMaximumPixels)
    return fail("image too large");
  // Asking for 4 channels yields RGBA whatever the picture stores, so the buffer is exactly as
  // long as the texture's pixels. The smart pointer frees it even if making the texture throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4), stbi_image_free);
  if (!decoded) return fail(PrintableReason(stbi_failure_reason()));
  auto texture = std::make_shared<Texture2D>(width, height, std::move(name));
  // changed_ can stay unset, as nobody has yet seen the new texture's revision.
  std::memcpy(texture->pixels_.data(), decoded.get(), texture->pixels_.size());
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::Solid(int width, int height, Color color, std::string name) {
  auto texture = std::make_shared<Texture2D>(width, height, std::move(name));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
  }
  return texture;
}

// Reads outside the texture return the nearest edge pixel, whereas SetPixel drops writes there.
Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

std::uint64_t Texture2D::NextRevision() {
  // Counting starts at 1, so 0 is never a texture's revision, and the atomic keeps two threads
  // from getting the same number.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  changed_ = true;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

}  // namespace engine
