#pragma once

namespace Games::Wave {

class WaveGameController;

// The game's screen layer: score and best labels, the start hint, the game-over and exit
// panels, each handed to the controller and wired to its operations.
class WaveHud {
 public:
  static void Build(WaveGameController& controller);
};

}  // namespace Games::Wave
