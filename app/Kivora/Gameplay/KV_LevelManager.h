#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Kivora/GameData/KV_GameOverCondition.h"
#include "app/Kivora/Gameplay/Blender.h"
#include "app/Support/GameSession/FruitSliceSessionData.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Kivora::Gameplay {

class KV_Fruit;
class KV_FruitHolder;

// Puts each fruit set on screen: picks its holder, hands it the fruit pool, fills the blender
// as fruits are cut and shows the juice cup between sets.
class KV_LevelManager : public engine::Behaviour {
 public:
  using Level = GameData::FruitSliceSessionData::Level;

  std::vector<engine::Ref<KV_Fruit>> _fruits;
  std::vector<engine::Ref<KV_FruitHolder>> _fruitHolders;
  Blender _blender;
  engine::Ref<engine::GameObject> _juiceCup;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ShowFruitsSet(const std::optional<Level>& rotationData);
  // Holder index of a shape name, exact case; any other name picks one at random.
  int GetFruitHolderIndex(std::string_view shape) const;
  engine::Vector2 GetBlenderPosition() const;
  void FillBlender(engine::Color color);
  void FruitSetCleared();
  void GameOver(GameData::KV_GameOverCondition gameOverCondition, const std::string& message);
  engine::Routine ShowJuiceCup();

  KV_FruitHolder* CurrentHolder() const;
  const Blender& GetBlender() const { return _blender; }

 private:
  engine::Routine WarmUp();

  int _currentFruitHolderIndex = 0;
  engine::EventToken _onShowFruitSet, _onFillBlender, _onFruitSetCleared, _onGameOver;
};

}  // namespace Kivora::Gameplay
