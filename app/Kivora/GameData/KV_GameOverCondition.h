#pragma once

namespace Kivora::GameData {

// How a knife-and-fruit game ended.
enum class KV_GameOverCondition : int {
  KillObstacle = 0,
  PauseTimerExceeds = 1,
  PlayTimeExceeds = 2,
  OutOfLives = 3,
  None = 4,
};

}  // namespace Kivora::GameData
