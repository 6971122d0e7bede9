#pragma once

#include <optional>

#include "app/Kivora/Gameplay/HolderEase.h"
#include "app/Support/GameSession/FruitSliceSessionData.h"

namespace Kivora::Gameplay {

// A fruit set's list of turns and where the holder is in it; the list repeats.
struct RotationPattern {
  std::optional<GameData::FruitSliceSessionData::Level> _rotationData;
  int _currentRotationIndex = 0;

  void SetRotationPattern(std::optional<GameData::FruitSliceSessionData::Level> levelData);
  // The next angle of the list; 0 for a set without one.
  float GetRotation();
  float GetDuration() const;
  // Random for a missing or unknown style.
  HolderEase GetEaseType() const;
};

}  // namespace Kivora::Gameplay
