/*
 * Fills the fruit game's tuning from a JSON object: the base class reads the shared fields first,
 * then the game's own, then the level list, where a null entry stays an empty optional.
 */
#include "app/Support/GameSession/FruitSliceSessionData.h"

#include "app/Support/Utils/JsonFields.h"

namespace Kivora::GameData {
namespace {

FruitSliceSessionData::Level ReadLevel(const nlohmann::json& entry) {
  const Support::Extensions::JsonFields fields(entry);
  FruitSliceSessionData::Level level;
  fields.Read("Rotation", level.Rotation);
  fields.Read("Duration", level.Duration);
  fields.Read("RotationStyle", level.RotationStyle);
  fields.Read("Shape", level.Shape);
  return level;
}

}  // namespace

void FruitSliceSessionData::ReadFields(const Support::Extensions::JsonFields& fields) {
  Vantor_SessionData::ReadFields(fields);
  fields.Read("Lives", Lives);
  fields.Read("ScoreValue", ScoreValue);
  fields.Read("JuiceScore", JuiceScore);
  fields.Read("IsTimedGameplay", IsTimedGameplay);
  fields.Read("MaxTime", MaxTime);
  fields.Read("TimeBonus", TimeBonus);
  const nlohmann::json* levels = fields.Find("LevelData");
  if (!levels) return;
  // get_ref throws for a value that is not an array. Entries are appended, so reading twice into
  // one object would list the levels twice.
  for (const auto& entry : levels->get_ref<const nlohmann::json::array_t&>()) {
    LevelData.push_back(entry.is_null() ? std::nullopt : std::optional(ReadLevel(entry)));
  }
}

}  // namespace Kivora::GameData
