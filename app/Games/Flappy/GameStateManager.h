#pragma once

namespace Games::Flappy {

enum class GameStateBR { Intro = 0, Playing = 1, Dead = 2 };

// The one state of the game, shared by the bird and the spawner.
class GameStateManager {
 public:
  static inline GameStateBR GameState = GameStateBR::Intro;
};

}  // namespace Games::Flappy
