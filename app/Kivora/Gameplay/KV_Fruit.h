#pragma once

#include <array>
#include <string>

#include "app/Kivora/Gameplay/FruitPiece.h"
#include "app/Kivora/Gameplay/SplashParticles.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace Kivora::Gameplay {

// A fruit of the pool: sits upright on a holder slot, spins now and then, and when cut splits
// into its two halves, which fly into the blender with a splash of its juice.
class KV_Fruit : public engine::Behaviour {
 public:
  // Set up in the scene.
  std::string _audioName;
  engine::Color _juiceColor = engine::Color::White();

  void Awake() override;
  void Update() override;

  void Activate(engine::Transform& parent);
  void ResetFruit();
  void RotateOnAxis();
  void Split();
  engine::Routine SplitProcess();
  static float GetLinearInterpolationValue(float startValue, float endValue,
                                           float convertedStartValue, float convertedEndValue,
                                           float currentValue);

  bool IsCuttable() const;
  bool IsRotating() const { return _isRotating; }

 private:
  std::array<FruitPiece, 2> _pieces;
  engine::Ref<engine::Collider2D> _collider;
  engine::Ref<engine::GameObject> _parent;
  engine::Vector3 _initialScale;
  engine::Quaternion _initialRotation;
  bool _isRotating = false;
  float _rotationLerpTime = 0.2f;
  SplashParticles _splashParticles;
};

}  // namespace Kivora::Gameplay
