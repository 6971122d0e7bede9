#pragma once

#include <optional>
#include <string_view>

#include "app/Autoplay/AutoplayDriver.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Games::BlockPuzzle {
class GamePlay;
}

namespace Autoplay {

// Plays the block puzzle's timed board, the one a match starts with (back through the title
// screen and the mode selection when it finds itself there): drags each offered shape onto the
// board where it clears the most lines, else where it packs tightest against blocks and walls. Out
// of play time it presses the back key and leaves the match through the quit confirmation; a run
// that ends first is finished from the game-over screen. Either way the match ends in the
// hand-back.
class BlockPuzzleAutoplay final : public AutoplayDriver {
 public:
  explicit BlockPuzzleAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds) {}

  void Step() override;

 private:
  // A shape to carry, and the screen point its first block is to land on.
  struct Move {
    engine::Ref<engine::GameObject> shape;
    engine::Vector2 target;
  };
  enum class Gesture { None, Pressed, Carrying };

  bool Navigate();
  void Play(const Games::BlockPuzzle::GamePlay& board);
  std::optional<Move> BestMove(const Games::BlockPuzzle::GamePlay& board) const;
  void Carry();
  void Leave();
  // Taps the control at that path under the screen, when the screen is shown.
  bool TapIn(std::string_view screen, const char* control);
  void Tap(engine::GameObject& control);
  void Wait(double seconds);

  double busyUntil_ = 0;
  bool leaving_ = false;
  Gesture gesture_ = Gesture::None;
  std::optional<Move> move_;
  engine::Vector2 pointer_;
  engine::Vector2 release_;
  int carrySteps_ = 0;
};

}  // namespace Autoplay
