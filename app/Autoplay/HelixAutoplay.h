#pragma once

#include <optional>

#include "app/Autoplay/AutoplayDriver.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Autoplay {

// Plays the helix tower: taps the menu away, then keeps a finger on the screen and drags the
// tower sideways so that the middle of the nearest gap of the layer below the ball turns under
// it and stays there. Out of play time, it taps the pause button and then the pause menu's "Exit".
class HelixAutoplay final : public AutoplayDriver {
 public:
  explicit HelixAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds) {}

  void Step() override;

 private:
  // Degrees the tower must turn (positive: its y angle grows) to bring the middle of the nearest
  // gap of the layer below the ball under it; none when no layer with a gap lies below.
  static std::optional<float> TurnToGap(const engine::GameObject& ball);
  void Drag(float degrees);
  void Release();
  void Leave();

  std::optional<engine::Vector2> finger_;
};

}  // namespace Autoplay
