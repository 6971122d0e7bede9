/*
 * Reads a cairo image surface out, either as a texture with straight alpha or as a PNG file. The
 * texture path takes each pixel as a 32-bit word with alpha in the top byte.
 */
#include "engine/render/CairoPixels.h"

namespace engine {

std::shared_ptr<Texture2D> TextureFromSurface(cairo_surface_t* surface) {
  // Completes pending drawing before the memory is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  auto texture = std::make_shared<Texture2D>(width, height, "Frame");
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint8_t* out = texture->Pixels().data();
  for (int row = 0; row < height; ++row) {
    // Rows lie stride bytes apart, which can be more than width * 4.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    for (int column = 0; column < width; ++column, out += 4) {
      const std::uint32_t pixel = pixels[column];
      const std::uint32_t alpha = pixel >> 24;
      // Undoes the premultiplication, rounding to nearest: value 64 at alpha 128 gives (64 * 255 +
      // 64) / 128 = 128. Zero alpha yields 0 instead of dividing by zero.
      const auto straight = [&](int shift) {
        const std::uint32_t value = pixel >> shift & 0xFF;
        if (alpha == 0xFF) return static_cast<std::uint8_t>(value);  // most of a frame
        return static_cast<std::uint8_t>(alpha ? (value * 255 + alpha / 2) / alpha : 0);
      };
      out[0] = straight(16);
      out[1] = straight(8);
      out[2] = straight(0);
      out[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return texture;
}

bool WriteSurfacePng(cairo_surface_t* surface, const std::filesystem::path& path,
                     std::string& whyNot) {
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  if (status == CAIRO_STATUS_SUCCESS) return true;
  // Written only on failure; on success the caller's string is left as it was.
  whyNot = cairo_status_to_string(status);
  return false;
}

}  // namespace engine
