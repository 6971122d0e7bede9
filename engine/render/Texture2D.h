#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// RGBA pixels, 8 bits a channel, rows from the top. Textures are shared (std::shared_ptr) by the
// sprites and materials that show them.
class Texture2D {
 public:
  Texture2D(int width, int height, std::string name = {});
  // PNG or JPEG bytes; nothing when they do not decode or hold more than 4096 x 4096 pixels,
  // and whyNot then says why.
  static std::shared_ptr<Texture2D> Decode(std::span<const unsigned char> bytes,
                                           std::string name = {}, std::string* whyNot = nullptr);
  // A plain texture of one colour, for scenes without art.
  static std::shared_ptr<Texture2D> Solid(int width, int height, Color color,
                                          std::string name = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::span<const std::uint8_t> Pixels() const { return pixels_; }
  // Taking the pixels to write counts as changing them.
  std::span<std::uint8_t> Pixels() {
    changed_ = true;
    return pixels_;
  }
  // Changes whenever the pixels may have changed; never the same for two textures, so a copy
  // of the GPU's is known stale even for a new texture at a freed one's address. A write only
  // marks the change (painting writes every pixel), and the next ask numbers it.
  std::uint64_t Revision() const {
    if (changed_) {
      revision_ = NextRevision();
      changed_ = false;
    }
    return revision_;
  }
  // Bytes of pixel data held, as the engine we imitate reports a texture's raw data size.
  std::size_t RawDataSize() const { return pixels_.size(); }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

 private:
  static std::uint64_t NextRevision();

  int width_;
  int height_;
  std::string name_;
  mutable std::uint64_t revision_ = NextRevision();
  mutable bool changed_ = false;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
