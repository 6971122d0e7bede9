/*
 * Extends the shared game result with play time, level configuration and the reason the game
 * ended; the constructor fills them and ToJson appends them to the base record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/Kivora/GameData/KV_GameOverCondition.h"
#include "app/Support/GameSession/Vantor_GameResult.h"

namespace Kivora::GameData {

// The result record of one knife-and-fruit game.
class KV_GameResult : public Support::GameSession::Vantor_GameResult {
 public:
  std::int64_t GameplayDuration = 0;  // seconds
  std::string LevelDataConfig;
  // None is 4, not 0; a zero here would mean KillObstacle.
  KV_GameOverCondition GameOverCondition = KV_GameOverCondition::None;

  KV_GameResult(std::string sessionId, std::int64_t startTime, std::int64_t endTime, int score,
                KV_GameOverCondition gameOverCondition, std::int64_t gameplayDuration,
                std::string levelDataConfig);

  nlohmann::ordered_json ToJson() const override;
};

}  // namespace Kivora::GameData
