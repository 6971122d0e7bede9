#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class InputState;
}  // namespace engine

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

 protected:
  AutoplayDriver(engine::InputState& input, double playSeconds)
      : input_(input), playSeconds_(playSeconds) {}

  engine::InputState& Input() const { return input_; }
  // Game time, in seconds.
  static double Now();

  // The play time runs from the first call on; later calls change nothing.
  void StartPlayTime();
  bool PlayTimeStarted() const { return startedAt_ >= 0; }
  // Game seconds since the play time started; 0 before.
  double PlayedFor() const;
  // Whether the play time has run out; it never does before it starts.
  bool OutOfPlayTime() const { return PlayTimeStarted() && PlayedFor() >= playSeconds_; }

  // The object of that name, by the name constant its game gives it; null when none is active.
  static engine::GameObject* Find(std::string_view name);
  // Taps the active control of that name at its middle; false when there is none.
  bool TapNamed(std::string_view name) const;

 private:
  engine::InputState& input_;
  double playSeconds_;
  double startedAt_ = -1;
};

}  // namespace Autoplay
