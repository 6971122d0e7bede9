#pragma once

namespace Games::Helix {

// The variants of the game, the values of mc::gameId.
enum GameType : int {
  GAME_NORMAL = 0,
  GAME_WORLD = 1,
  GAME_SHORT = 2,
  GAME_ANIM = 3,
  GAME_TYPE_MAX = 4,
};

}  // namespace Games::Helix
