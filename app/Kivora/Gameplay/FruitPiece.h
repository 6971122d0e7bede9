#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace Kivora::Gameplay {

// One half of a fruit: bursts away from the cut, flies into the blender and disappears there;
// its first child, the cut face, shows from the cut on.
struct FruitPiece {
  bool _isTop = false;
  engine::Vector3 _initialPosition;
  engine::Vector3 _initialScale;
  engine::Vector3 _initialRotation;
  engine::Ref<engine::GameObject> _transform;

  FruitPiece() = default;
  FruitPiece(engine::GameObject& half, bool isTop);

  void Split(float duration);
  void SplitProcess(engine::Vector3 padding, engine::Vector3 rotation, float duration);
  void Reset();

 private:
  void Fly(float duration);
  void ShowCutFace(bool shown);
};

}  // namespace Kivora::Gameplay
