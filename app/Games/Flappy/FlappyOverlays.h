#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace Games::Flappy {

class FlappyScript;

// What rides with the camera over the play: the score digits, the intro overlay and the death
// overlay with its restart button.
class FlappyOverlays {
 public:
  // An object fixed in the view at that point, in the plane the game is played in.
  static engine::GameObject& OnCamera(engine::GameObject& camera, const std::string& name,
                                      engine::Vector2 at);
  // Builds the three and hands the bird its overlays and button.
  static void Build(engine::GameObject& camera, FlappyScript& bird);
};

}  // namespace Games::Flappy
