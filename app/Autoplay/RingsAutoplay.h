#pragma once

#include "app/Autoplay/AutoplayDriver.h"
#include "engine/math/Vector2.h"

namespace Games::Rings {
class GameManager;
class DotController;
}  // namespace Games::Rings

namespace Autoplay {

// Plays the ring-and-dot game: once a piece waits in the holder, drags it onto the dot where
// it clears the most rings, else onto the dot where it lines up best with rings of its
// colours. Out of play time, it taps the close control and so resigns.
class RingsAutoplay final : public AutoplayDriver {
 public:
  explicit RingsAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds) {}

  void Step() override;

 private:
  // Whether a piece rests in the holder, ready to be picked up.
  static bool PieceWaits(const Games::Rings::GameManager& game);
  static const Games::Rings::DotController* BestDot(const Games::Rings::GameManager& game);
  void StartDrag(engine::Vector2 from, engine::Vector2 to);
  void ContinueDrag();
  void Leave();

  int dragFrame_ = -1;  // frames into the drag under way; -1 for none
  int settleFrames_ = 0;
  engine::Vector2 from_, to_;
};

}  // namespace Autoplay
