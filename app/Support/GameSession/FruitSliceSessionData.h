#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Support/GameSession/Vantor_SessionData.h"

namespace Kivora::GameData {

// The knife-and-fruit game's tuning, as the session configuration holds it.
class FruitSliceSessionData : public Support::GameSession::Vantor_SessionData {
 public:
  // One fruit set.
  struct Level {
    std::vector<float> Rotation;  // degrees, used in turn and repeated
    float Duration = 0;           // seconds per turn
    std::string RotationStyle;    // "Out", "SmoothStep", "SmootherStep", "Linear", "Random"
    std::string Shape;            // one of the nine holders, "Circle" to "Arrow"
  };

  int Lives = 0;
  int ScoreValue = 0;
  int JuiceScore = 0;
  bool IsTimedGameplay = false;
  int MaxTime = 0;
  int TimeBonus = 0;
  // A null entry asks for a random holder with random turns.
  std::vector<std::optional<Level>> LevelData;

  void ReadFields(const Support::Extensions::JsonFields& fields) override;
};

}  // namespace Kivora::GameData
