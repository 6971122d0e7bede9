/*
 * Runs a pooled fruit through its life: waiting inactive, sitting on a holder slot, spinning, and
 * being cut. Activate resets the fruit and attaches it to a slot; Update then keeps it upright
 * while the holder turns, unless RotateOnAxis is spinning it. Split detaches it, sends its halves
 * towards the blender and, once they have landed, has the game manager fill the blender with its
 * juice colour. The collider's enabled state marks an uncut fruit: Split turns it off, ResetFruit
 * turns it on, and Update, RotateOnAxis and IsCuttable all test it.
 */
#include "app/Kivora/Gameplay/KV_Fruit.h"

#include <cmath>

#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Kivora::Gameplay {
namespace {

// The normalised blend of two rotations, the short way round.
engine::Quaternion Nlerp(engine::Quaternion from, engine::Quaternion to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign when the dot product is
  // negative avoids the long way round.
  const float sign = engine::Quaternion::Dot(from, to) < 0 ? -1.0f : 1.0f;
  engine::Quaternion q{from.x + (sign * to.x - from.x) * t, from.y + (sign * to.y - from.y) * t,
                       from.z + (sign * to.z - from.z) * t, from.w + (sign * to.w - from.w) * t};
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Opposite values can cancel out to zero length, which cannot be normalised.
  if (length <= 0) return to;
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

engine::GameObject* Child(const engine::GameObject& object, int index) {
  const engine::Transform& transform = object.GetTransform();
  return index < transform.ChildCount() ? &transform.GetChild(index)->GetGameObject() : nullptr;
}

}  // namespace

void KV_Fruit::Awake() {
  engine::Transform& transform = GetTransform();
  // Remembered as the fruit's home, to which Split returns it from the slot.
  if (engine::Transform* parent = transform.GetParent()) _parent = &parent->GetGameObject();
  _initialScale = transform.LocalScale();
  _initialRotation = transform.Rotation();
  _collider = GetComponent<engine::Collider2D>();
  // The order of the children matters: top half, bottom half, then splash.
  if (engine::GameObject* top = Child(GetGameObject(), 0)) _pieces[0] = FruitPiece(*top, true);
  if (engine::GameObject* bottom = Child(GetGameObject(), 1))
    _pieces[1] = FruitPiece(*bottom, false);
  if (engine::GameObject* splash = Child(GetGameObject(), 2)) {
    _splashParticles = SplashParticles(*splash);
    _splashParticles.SetColor(_juiceColor);
  }
  GetGameObject().SetActive(false);
}

void KV_Fruit::Activate(engine::Transform& parent) {
  ResetFruit();
  engine::Transform& transform = GetTransform();
  transform.SetPosition(parent.Position());
  transform.SetParent(&parent, true);
  // Set after parenting, because keeping the world pose rewrites the local scale to suit the slot.
  transform.SetRotation(_initialRotation);
  transform.SetLocalScale(_initialScale);
  GetGameObject().SetActive(true);
  _rotationLerpTime = engine::Random::Range(0.1f, 0.3f);
}

void KV_Fruit::ResetFruit() {
  // A spin paused by the last cut ends here.
  engine::DOKill(GetTransform());
  // Cleared here because a spin paused by Split never reaches the OnComplete that would clear it,
  // and the fruit would then refuse to spin or straighten.
  _isRotating = false;
  if (_collider) _collider->SetEnabled(true);
  GetTransform().SetPosition({0, 2, 0});
  _splashParticles.Stop();
  for (FruitPiece& piece : _pieces) piece.Reset();
}

bool KV_Fruit::IsCuttable() const {
  return GetGameObject().ActiveInHierarchy() && _collider && _collider->IsEnabled();
}

void KV_Fruit::Update() {
  if (!_collider || !_collider->IsEnabled() || _isRotating) return;
  engine::Transform& transform = GetTransform();
  // Closes a fixed share of the gap each frame: at 0.2, a fruit 10 degrees off is about 8 degrees
  // off after one frame.
  transform.SetRotation(Nlerp(transform.Rotation(), _initialRotation, _rotationLerpTime));
}

void KV_Fruit::RotateOnAxis() {
  if (!GetGameObject().ActiveSelf() || !_collider || !_collider->IsEnabled() || _isRotating) return;
  _isRotating = true;
  engine::Transform& transform = GetTransform();
  // FastBeyond360 makes this a full turn; the shortest way to an angle 360 degrees on would be no
  // turn at all.
  engine::DORotate(transform, transform.EulerAngles() + engine::Vector3{0, 0, 360}, 0.5f,
                   engine::RotateMode::FastBeyond360)
      .OnComplete([this] { _isRotating = false; });
}

void KV_Fruit::Split() {
  engine::DOPause(GetTransform());
  Managers::KV_AudioManager::Instance()->Play(_audioName);
  if (_collider) _collider->SetEnabled(false);
  // Leaving the slot keeps the holder's turning from carrying the cut fruit along.
  GetTransform().SetParent(_parent ? &_parent->GetTransform() : nullptr, true);
  _splashParticles.Play();
  const engine::Vector3 at = GetTransform().Position();
  GetTransform().SetPosition({at.x, at.y, -5});
  StartRoutine(SplitProcess());
}

engine::Routine KV_Fruit::SplitProcess() {
  GetTransform().SetEulerAngles({0, 0, -90});
  // A higher cut gets a longer flight: y = -0.5 gives 0.35 s, 3.85 gives 0.6 s, and 1.675,
  // halfway, gives 0.475 s.
  const float d = GetLinearInterpolationValue(-0.5f, 3.85f, 0.35f, 0.6f, GetTransform().Position().y);
  _pieces[0].Split(d);
  _pieces[1].Split(d + 0.1f);
  // Matches the landing of the slower bottom half. With d = 0.475 it gets 0.575 s, which takes
  // 0.161 + 0.411 + 0.05 = 0.622 s against a wait of 0.625 s.
  co_await engine::WaitForSeconds{d + 0.15f};
  Managers::KV_GameManager::Instance()->FillBlender(_juiceColor);
}

float KV_Fruit::GetLinearInterpolationValue(float startValue, float endValue,
                                            float convertedStartValue, float convertedEndValue,
                                            float currentValue) {
  // The two start and end values must differ, or this divides by zero. The result is not clamped,
  // so values outside the range extend the line.
  const float slope = (convertedEndValue - convertedStartValue) / (endValue - startValue);
  return convertedStartValue + (currentValue - startValue) * slope;
}

}  // namespace Kivora::Gameplay
