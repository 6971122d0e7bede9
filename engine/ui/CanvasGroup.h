#pragma once

#include "engine/math/Mathf.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/UiRevision.h"

namespace engine {

class GameObject;

// What the canvas groups above an element allow it: alpha multiplies down the hierarchy, the
// flags combine with and.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Fades and gates a whole UI subtree. A group that ignores its parents starts afresh.
class CanvasGroup final : public Behaviour {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
    UiRevision::Bump();
  }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) {
    interactable_ = interactable;
    UiRevision::Bump();
  }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) {
    blocksRaycasts_ = blocks;
    UiRevision::Bump();
  }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) {
    ignoreParentGroups_ = ignore;
    UiRevision::Bump();
  }

  // The state below this group, given the state above it.
  GroupState Apply(GroupState above) const;
  // The state every enabled group at or above the object leaves it.
  static GroupState StateOf(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
