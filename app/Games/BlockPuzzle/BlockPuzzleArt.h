#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Games::BlockPuzzle {

// The game's look: its colours and the bevelled block every cell and shape is drawn with.
class BlockPuzzleArt {
 public:
  static constexpr engine::Color kBackground{0.08f, 0.1f, 0.19f, 1};
  static constexpr engine::Color kBoardFrame{0.13f, 0.16f, 0.29f, 1};
  static constexpr engine::Color kEmptyCell{0.18f, 0.21f, 0.36f, 1};
  static constexpr engine::Color kWindow{0.15f, 0.18f, 0.32f, 1};
  static constexpr engine::Color kShade{0, 0, 0, 0.65f};
  static constexpr engine::Color kText{0.95f, 0.96f, 1, 1};
  static constexpr engine::Color kSubtleText{0.62f, 0.68f, 0.86f, 1};
  static constexpr engine::Color kGold{1, 0.8f, 0.25f, 1};
  static constexpr engine::Color kButton{0.2f, 0.55f, 0.95f, 1};
  static constexpr engine::Color kGoodButton{0.23f, 0.72f, 0.42f, 1};
  static constexpr engine::Color kQuietButton{0.3f, 0.34f, 0.52f, 1};

  // A shape's colour by its id, from a bright palette.
  static engine::Color ShapeColor(int shapeId);
  // White, lit from the top left; tinted by the image that shows it.
  static std::shared_ptr<engine::Sprite> BlockSprite();
};

}  // namespace Games::BlockPuzzle
