/*
 * Hands out the turns of one fruit set in order, together with their shared duration and ease.
 * Without set data the getters fall back to 0 and HolderEase::Random.
 */
#include "app/Kivora/Gameplay/RotationPattern.h"

namespace Kivora::Gameplay {

void RotationPattern::SetRotationPattern(
    std::optional<GameData::FruitSliceSessionData::Level> levelData) {
  _rotationData = std::move(levelData);
  _currentRotationIndex = 0;
}

float RotationPattern::GetRotation() {
  if (!_rotationData || _rotationData->Rotation.empty()) return 0;
  const auto& turns = _rotationData->Rotation;
  const float angle = turns[static_cast<std::size_t>(_currentRotationIndex) % turns.size()];
  // Wraps around at the end: turns of 90 and -45 give 90, -45, 90 and so on. The index starts at 0
  // again for each new set.
  _currentRotationIndex = (_currentRotationIndex + 1) % static_cast<int>(turns.size());
  return angle;
}

float RotationPattern::GetDuration() const { return _rotationData ? _rotationData->Duration : 0; }

HolderEase RotationPattern::GetEaseType() const {
  if (!_rotationData) return HolderEase::Random;
  return ParseHolderEase(_rotationData->RotationStyle).value_or(HolderEase::Random);
}

}  // namespace Kivora::Gameplay
