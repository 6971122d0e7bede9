#include "engine/render/ShelfPacker.h"

namespace engine {

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_) return std::nullopt;
  // A shelf at most half as tall again, so that short rectangles do not strand tall shelves.
  for (Shelf& shelf : shelves_) {
    if (height <= shelf.height && 2 * shelf.height <= 3 * height && shelf.used + width <= width_) {
      const Spot spot{shelf.used, shelf.y};
      shelf.used += width;
      return spot;
    }
  }
  if (top_ + height > height_) return std::nullopt;
  shelves_.push_back({top_, height, width});
  top_ += height;
  return Spot{0, top_ - height};
}

void ShelfPacker::Clear() {
  shelves_.clear();
  top_ = 0;
}

}  // namespace engine
