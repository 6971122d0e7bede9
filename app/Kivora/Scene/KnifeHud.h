#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kivora {

// The game screen over the play field: score, countdown, lives, the pause button and panel,
// the miss effect, the floating texts and the game-over panel.
class KnifeHud {
 public:
  static constexpr int kPointTexts = 8;

  static void Build(engine::Camera& camera, engine::GameObject& backdrop);
};

}  // namespace Kivora
