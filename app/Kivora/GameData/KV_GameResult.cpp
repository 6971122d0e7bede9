/*
 * Builds the record of a finished game and writes it as JSON, adding three game-specific values to
 * what the base result holds and serialises.
 */
#include "app/Kivora/GameData/KV_GameResult.h"

namespace Kivora::GameData {

KV_GameResult::KV_GameResult(std::string sessionId, std::int64_t startTime, std::int64_t endTime,
                             int score, KV_GameOverCondition gameOverCondition,
                             std::int64_t gameplayDuration, std::string levelDataConfig)
    : Vantor_GameResult(std::move(sessionId), startTime, endTime, score),
      GameplayDuration(gameplayDuration),
      LevelDataConfig(std::move(levelDataConfig)),
      GameOverCondition(gameOverCondition) {}

nlohmann::ordered_json KV_GameResult::ToJson() const {
  // The base fields go in first, and the ordered object keeps insertion order, so these three keys
  // follow them.
  nlohmann::ordered_json json = Vantor_GameResult::ToJson();
  json["GameplayDuration"] = GameplayDuration;
  json["LevelDataConfig"] = LevelDataConfig;
  // Written as its number, so OutOfLives becomes 3; renumbering the enum changes the output.
  json["GameOverCondition"] = static_cast<int>(GameOverCondition);
  return json;
}

}  // namespace Kivora::GameData
