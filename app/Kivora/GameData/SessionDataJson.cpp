/*
 * Writes a session's settings and its list of fruit sets as JSON text with a four-space indent.
 * The sets are gathered into an array first, then placed last in the outer object.
 */
#include "app/Kivora/GameData/SessionDataJson.h"

#include <nlohmann/json.hpp>

namespace Kivora::GameData {

std::string SessionDataJson(const FruitSliceSessionData& data) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const auto& level : data.LevelData) {
    if (!level) {
      // A null entry keeps its place, so the later sets keep their index in the list.
      levels.push_back(nullptr);
      continue;
    }
    levels.push_back({{"Rotation", level->Rotation},
                      {"Duration", level->Duration},
                      {"RotationStyle", level->RotationStyle},
                      {"Shape", level->Shape}});
  }
  const nlohmann::ordered_json json = {
      {"SessionId", data.SessionId},   {"StartTime", data.StartTime},
      {"Lives", data.Lives},           {"ScoreValue", data.ScoreValue},
      {"JuiceScore", data.JuiceScore}, {"IsTimedGameplay", data.IsTimedGameplay},
      {"MaxTime", data.MaxTime},       {"TimeBonus", data.TimeBonus},
      {"LevelData", levels}};
  // dump throws if a string is not valid UTF-8.
  return json.dump(4);
}

}  // namespace Kivora::GameData
