#pragma once

#include <optional>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Games/BlockPuzzle/GameMode.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Games::BlockPuzzle {
class GamePlay;
}

namespace Autoplay {

// Plays the block puzzle: goes through the title screen to the mode selection and picks its
// mode, then drags each offered shape onto the board where it clears the most lines, else where
// it packs tightest against blocks and walls. Out of play time it presses the back key and
// leaves the match through the quit confirmation; a run that ends first is finished from the
// game-over screen. Either way the match ends in the hand-back.
class BlockPuzzleAutoplay final : public AutoplayDriver {
 public:
  explicit BlockPuzzleAutoplay(
      engine::InputState& input, double playSeconds = kUnlimited,
      Games::BlockPuzzle::GameMode mode = Games::BlockPuzzle::GameMode::CLASSIC)
      : input_(input), playSeconds_(playSeconds), mode_(mode) {}

  void Step() override;

 private:
  // A shape to carry, and the screen point its first block is to land on.
  struct Move {
    engine::Ref<engine::GameObject> shape;
    engine::Vector2 target;
  };
  enum class Gesture { None, Pressed, Carrying };

  bool Navigate();
  void PickMode();
  void Play(const Games::BlockPuzzle::GamePlay& board);
  std::optional<Move> BestMove(const Games::BlockPuzzle::GamePlay& board) const;
  void Carry();
  void Leave();
  // Taps the control at that path under the screen, when the screen is shown.
  bool TapIn(const char* screen, const char* control);
  void Tap(engine::GameObject& control);
  void Wait(double seconds);

  engine::InputState& input_;
  double playSeconds_;
  Games::BlockPuzzle::GameMode mode_;
  double now_ = 0;
  double firstSeen_ = -1;
  double busyUntil_ = 0;
  bool modePicked_ = false;
  bool leaving_ = false;
  Gesture gesture_ = Gesture::None;
  std::optional<Move> move_;
  engine::Vector2 pointer_;
  engine::Vector2 release_;
  int carrySteps_ = 0;
};

}  // namespace Autoplay
