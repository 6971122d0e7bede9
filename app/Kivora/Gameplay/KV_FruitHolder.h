#pragma once

#include <optional>
#include <vector>

#include "app/Kivora/Gameplay/RotationDetails.h"
#include "app/Kivora/Gameplay/RotationPattern.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Kivora::Gameplay {

class KV_Fruit;

// A holder shape whose direct children are fruit slots. It places the pool's fruits on its
// slots and turns by eased rotations, from the set's turn list or at random, making a fruit or
// two spin now and then.
class KV_FruitHolder : public engine::Behaviour {
 public:
  using Ease = HolderEase;
  using Level = GameData::FruitSliceSessionData::Level;

  int ChildCount = 0;

  void Awake() override;
  void Update() override;

  void GetChildren();
  void Activate(const std::vector<engine::Ref<KV_Fruit>>& fruits,
                const std::optional<Level>& levelData);
  void SetFruits(const std::vector<engine::Ref<KV_Fruit>>& fruits);
  void SetRotation();
  void SelectRotation();
  void SelectRandomRotation();
  void SetFruitRotation();
  void Deactivate();

  const RotationDetails& Rotation() const { return _rotation; }
  bool IsRotating() const { return _isRotate; }
  bool IsRandomRotation() const { return _isSetRandomRotation; }

 private:
  void SpinLater(KV_Fruit& fruit);

  std::vector<engine::Ref<engine::GameObject>> _children;
  engine::Vector3 _eulerAngles;
  bool _isRotate = false;
  bool _isSetRandomRotation = false;
  RotationDetails _rotation;
  RotationPattern _rotationPattern;
  std::vector<engine::Ref<KV_Fruit>> _fruits;
};

}  // namespace Kivora::Gameplay
