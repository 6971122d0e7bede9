#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Games::Flappy {

// The bird, pipe and floor sprites, painted once a run of the app and shared by every scene.
class FlappyArt {
 public:
  static constexpr engine::Color kGreenPipe{0.45f, 0.75f, 0.18f, 1};
  static constexpr engine::Color kRedPipe{0.85f, 0.32f, 0.22f, 1};
  // The floor's stripes repeat every this many pixels; its wrap is a whole number of them.
  static constexpr int kFloorStripe = 20;
  // Where the floor sprite sits on its object, from the left: room to slide left and wrap.
  static constexpr float kFloorPivotX = 0.25f;

  static std::shared_ptr<engine::Sprite> Bird();
  // A pipe with its wide cap at the top; shown flipped for the upper pipe.
  static std::shared_ptr<engine::Sprite> Pipe(engine::Color color);
  static std::shared_ptr<engine::Sprite> Floor();
};

}  // namespace Games::Flappy
