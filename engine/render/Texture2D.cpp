#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Texture dimensions must be positive");
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const unsigned char> bytes, std::string name,
                                             std::string* whyNot) {
  const auto fail = [&](const char* reason) -> std::shared_ptr<Texture2D> {
    if (whyNot) *whyNot = reason;
    return nullptr;
  };
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return fail("image too large");
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                            &channels, 4),
      stbi_image_free);
  if (!decoded) return fail(stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
  auto texture = std::make_shared<Texture2D>(width, height, std::move(name));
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

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

}  // namespace engine
