#pragma once

#include <optional>
#include <vector>

namespace engine {

// Places rectangles in a larger one, row by row on shelves as tall as the first rectangle put
// on each; space is given back only all at once.
class ShelfPacker {
 public:
  struct Spot {
    int x, y;
  };

  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // None when no shelf has room and no new one fits.
  std::optional<Spot> Place(int width, int height);
  void Clear();

 private:
  struct Shelf {
    int y, height, used;
  };

  int width_;
  int height_;
  std::vector<Shelf> shelves_;
  int top_ = 0;  // where the next shelf starts
};

}  // namespace engine
