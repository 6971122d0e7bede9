#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace desktop_testing {

// A saved screenshot's pixels, for loose comparisons.
class Screenshot {
 public:
  static std::optional<Screenshot> Load(const std::filesystem::path& png);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The share of pixels within `tolerance` of the colour in every channel.
  double ShareOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int tolerance = 8) const;
  std::size_t DistinctColours() const;
  // The share of pixels of the commonest exact colour: near 1 for a flat screen.
  double CommonestShare() const;

 private:
  struct Pixel {
    std::uint8_t red, green, blue;
  };
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace desktop_testing
