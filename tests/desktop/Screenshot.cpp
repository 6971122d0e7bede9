/*
 * Decodes a PNG through GDK into a flat list of red, green and blue values, then measures it by
 * counting pixels. The measures look at colours alone: position and alpha play no part in them.
 */
#include "tests/desktop/Screenshot.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace desktop_testing {

std::optional<Screenshot> Screenshot::Load(const std::filesystem::path& png) {
  GdkTexture* texture = gdk_texture_new_from_filename(png.c_str(), nullptr);
  // A file that is missing or cannot be decoded ends here, as an empty result.
  if (!texture) return std::nullopt;
  Screenshot shot;
  shot.width_ = gdk_texture_get_width(texture);
  shot.height_ = gdk_texture_get_height(texture);
  // Cairo's layout: one 32-bit word per pixel, alpha in the top byte.
  std::vector<std::uint32_t> words(static_cast<std::size_t>(shot.width_) * shot.height_);
  // The stride is in bytes, four per pixel without padding: a row of 100 pixels takes 400.
  gdk_texture_download(texture, reinterpret_cast<guchar*>(words.data()),
                       static_cast<gsize>(shot.width_) * 4);
  g_object_unref(texture);
  for (const auto word : words) {
    // The casts keep the low eight bits after each shift: 0xFF204060 gives red 0x20, green 0x40
    // and blue 0x60, and the alpha is dropped.
    shot.pixels_.push_back({static_cast<std::uint8_t>(word >> 16),
                            static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)});
  }
  return shot;
}

double Screenshot::ShareOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           int tolerance) const {
  if (pixels_.empty()) return 0;
  std::size_t near = 0;
  for (const auto& pixel : pixels_) {
    // Each pixel adds 1 or 0. The subtraction is done in int, so red 5 against 10 gives -5, which
    // is within a tolerance of 8.
    near += std::abs(pixel.red - red) <= tolerance && std::abs(pixel.green - green) <= tolerance &&
            std::abs(pixel.blue - blue) <= tolerance;
  }
  return static_cast<double>(near) / static_cast<double>(pixels_.size());
}

std::size_t Screenshot::DistinctColours() const {
  std::set<std::uint32_t> colours;
  for (const auto& pixel : pixels_) {
    // Packs the channels into one number the set can order: red 1, green 2, blue 3 become
    // 0x010203. Shades that differ by one step count as two colours.
    colours.insert(static_cast<std::uint32_t>(pixel.red) << 16 |
                   static_cast<std::uint32_t>(pixel.green) << 8 | pixel.blue);
  }
  return colours.size();
}

double Screenshot::CommonestShare() const {
  std::map<std::uint32_t, std::size_t> counts;
  std::size_t commonest = 0;
  for (const auto& pixel : pixels_) {
    const auto colour = static_cast<std::uint32_t>(pixel.red) << 16 |
                        static_cast<std::uint32_t>(pixel.green) << 8 | pixel.blue;
    // Raising the maximum as the counts grow saves a second pass over the map.
    commonest = std::max(commonest, ++counts[colour]);
  }
  return pixels_.empty() ? 0 : static_cast<double>(commonest) / static_cast<double>(pixels_.size());
}

}  // namespace desktop_testing
