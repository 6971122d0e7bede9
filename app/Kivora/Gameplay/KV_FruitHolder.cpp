/*
 * Drives a rotating holder and the fruits sitting on it. Awake lists the child slots; Activate
 * places the fruits, pops the holder up to size and chooses between the set's listed turns and
 * random ones. Update then applies the current turn and, when it completes, asks SetRotation for
 * the next, which also schedules a spin for one or two fruits. _eulerAngles carries the angle from
 * one turn to the next, so the holder goes on from where it stopped. Deactivate ends the cycle
 * until the next Activate.
 */
#include "app/Kivora/Gameplay/KV_FruitHolder.h"

#include "app/Kivora/Gameplay/KV_Fruit.h"
#include "app/Support/Extensions/Vantor_DelegatesExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Kivora::Gameplay {

void KV_FruitHolder::Awake() { GetChildren(); }

void KV_FruitHolder::GetChildren() {
  _children.clear();
  const engine::Transform& transform = GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i)
    _children.emplace_back(&transform.GetChild(i)->GetGameObject());
  ChildCount = static_cast<int>(_children.size());
}

void KV_FruitHolder::Activate(const std::vector<engine::Ref<KV_Fruit>>& fruits,
                              const std::optional<Level>& levelData) {
  GetGameObject().SetActive(true);
  // Fruits are attached before the holder shrinks, so they scale up along with it.
  SetFruits(fruits);
  engine::Transform& transform = GetTransform();
  // Next to nothing: the fruits' colliders cannot take a size of zero.
  transform.SetLocalScale({0.01f, 0.01f, 0.01f});
  _eulerAngles = {0, 0, 0};
  transform.SetEulerAngles(_eulerAngles);
  // Ends a pop left from an earlier activation, which would otherwise fight over the scale with
  // the new one.
  engine::DOKill(transform);
  // Overshoots to 1.2, then settles at 1.
  engine::DOScale(transform, 1.2f, 0.15f).OnComplete([&transform] {
    engine::DOScale(transform, 1.0f, 0.1f);
  });
  _rotationPattern.SetRotationPattern(levelData);
  // Without level data the holder turns at random; with it, the listed turns are used unless the
  // list is empty.
  _isSetRandomRotation = !levelData;
  if (levelData && levelData->Rotation.empty()) {
    engine::Log::Error("Fruit set on {}: no turns listed; the holder turns at random", GetName());
    _isSetRandomRotation = true;
  }
  if (levelData && !levelData->RotationStyle.empty() && !ParseHolderEase(levelData->RotationStyle))
    engine::Log::Error("Fruit set on {}: unknown rotation style \"{}\"; each turn takes a random "
                       "curve", GetName(), levelData->RotationStyle);
  // Needs the pattern and the random flag set above, and must come before _isRotate lets Update
  // read the turn.
  SetRotation();
  _isRotate = true;
}

void KV_FruitHolder::SetFruits(const std::vector<engine::Ref<KV_Fruit>>& fruits) {
  _fruits = fruits;
  // Surplus fruits or slots are left alone. Surplus fruits stay in _fruits, though, so
  // SetFruitRotation has to check which ones are shown.
  const std::size_t placed = std::min(_children.size(), fruits.size());
  for (std::size_t i = 0; i < placed; ++i) {
    if (fruits[i] && _children[i]) fruits[i]->Activate(_children[i]->GetTransform());
  }
}

void KV_FruitHolder::Update() {
  if (!_isRotate) return;
  if (_rotation.IsRotationComplete) {
    SetRotation();
    return;
  }
  _eulerAngles = _rotation.GetRotation();
  GetTransform().SetEulerAngles(_eulerAngles);
}

void KV_FruitHolder::SetRotation() {
  if (_isSetRandomRotation)
    SelectRandomRotation();
  else
    SelectRotation();
}

void KV_FruitHolder::SelectRotation() {
  const float angle = _rotationPattern.GetRotation();
  const float duration = _rotationPattern.GetDuration();
  Ease ease = _rotationPattern.GetEaseType();
  // Random is not a curve itself, so it is replaced by a real one, drawn anew for each turn.
  if (ease == Ease::Random) ease = RandomHolderEase();
  _rotation.StartRotation(_eulerAngles, _eulerAngles + engine::Vector3{0, 0, angle}, duration,
                          ease);
  SetFruitRotation();
}

void KV_FruitHolder::SelectRandomRotation() {
  // a is 1 or 2 and scales both angle and time. With a = 2, a negative sign and the 360 size, the
  // holder turns -720 degrees in 2 to 6 seconds.
  const int a = engine::Random::Range(1, 3);
  const float sign = engine::Random::Value() <= 0.5f ? 1.0f : -1.0f;
  // About four turns in five use full circles, the rest half circles.
  const float size = engine::Random::Value() > 0.2f ? 360.0f : 180.0f;
  const float duration = engine::Random::Range(1.0f, 3.0f) * static_cast<float>(a);
  const Ease ease = RandomHolderEase();
  _rotation.StartRotation(_eulerAngles,
                          _eulerAngles + engine::Vector3{0, 0, static_cast<float>(a) * sign * size},
                          duration, ease);
  SetFruitRotation();
}

void KV_FruitHolder::SetFruitRotation() {
  if (_fruits.empty()) return;
  // The first spinner is drawn among the shown fruits only, so a holder without any never hangs.
  std::vector<KV_Fruit*> shown;
  for (const auto& fruit : _fruits) {
    if (fruit && fruit->GetGameObject().ActiveSelf()) shown.push_back(fruit.Get());
  }
  if (shown.empty()) return;
  KV_Fruit* first = shown[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(shown.size())))];
  SpinLater(*first);
  // Drawn from the whole list, so it may be null, hidden or the first fruit again. With four shown
  // fruits, one draw in four repeats the first and only one spins.
  const auto& second =
      _fruits[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_fruits.size())))];
  if (second && second.Get() != first) SpinLater(*second);
}

void KV_FruitHolder::SpinLater(KV_Fruit& fruit) {
  const engine::Ref<KV_Fruit> spinner = &fruit;
  Support::Extensions::Vantor_DelegatesExtensions::InvokeAfter(
      *this,
      [spinner] {
        // The fruit may be gone or cut when the delay ends; the reference covers the first case,
        // and RotateOnAxis itself ignores a cut fruit.
        if (spinner) spinner->RotateOnAxis();
      },
      engine::Random::Range(0.0f, 1.5f), {}, 0.01f);
}

void KV_FruitHolder::Deactivate() {
  _isRotate = false;
  StopAllRoutines();
  // Uncut fruits stay attached to their slots and are hidden with the holder, which makes
  // IsCuttable false for them.
  GetGameObject().SetActive(false);
}

}  // namespace Kivora::Gameplay
