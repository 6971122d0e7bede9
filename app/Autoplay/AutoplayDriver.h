#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class InputState;
}

namespace Autoplay {

// Plays a mini-game the way a player would: looks at the scene and acts only through input.
// Step() runs once a frame, before the engine steps, and injects that frame's input. Given a
// play time, the driver leaves the run once that much game time has passed, as a player who
// gives up would, so that a match ends even when the driver plays well.
class AutoplayDriver {
 public:
  static constexpr double kUnlimited = std::numeric_limits<double>::infinity();
  using Factory =
      std::function<std::unique_ptr<AutoplayDriver>(engine::InputState& input, double playSeconds)>;

  virtual ~AutoplayDriver() = default;
  virtual void Step() = 0;

  // Adds the driver of a game key, or replaces the one it has.
  static void Register(std::string gameKey, Factory factory);
  // A fresh driver for the game's key, pressing into input; null when no driver plays it.
  static std::unique_ptr<AutoplayDriver> For(std::string_view gameKey, engine::InputState& input,
                                             double playSeconds = kUnlimited);
};

}  // namespace Autoplay
