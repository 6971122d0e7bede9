#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Kivora {

// A kind of fruit: its look, its juice and the sound of its cut.
struct FruitKind {
  std::string name;
  engine::Color skin;
  engine::Color flesh;
  engine::Color juice;
  engine::Vector2 radii;  // on screen, stem up
  bool striped = false;
  std::string cutSound;
};

// The fruit kinds of the game and their painted halves. A fruit lies on its side in play (its
// stem to the left of its own frame), so that the cut between its halves runs up the screen.
class FruitKinds {
 public:
  static std::span<const FruitKind> All();
  // The half above (top) or below its own cut line: skin, or the inside shown once cut.
  static std::shared_ptr<engine::Sprite> Skin(const FruitKind& kind, bool top);
  static std::shared_ptr<engine::Sprite> CutFace(const FruitKind& kind, bool top);
  // The whole fruit upright, for the score icon.
  static std::shared_ptr<engine::Sprite> Whole(const FruitKind& kind);
};

}  // namespace Kivora
