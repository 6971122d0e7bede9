/*
 * Combines canvas groups into the state they leave an element. StateOf collects enabled groups
 * from the object upwards, then applies them in reverse, because Apply needs the state from above.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

GroupState CanvasGroup::Apply(GroupState above) const {
  if (!IsEnabled()) return above;
  if (ignoreParentGroups_) above = {};
  return {above.alpha * alpha_, above.interactable && interactable_,
          above.blocksRaycasts && blocksRaycasts_};
}

GroupState CanvasGroup::StateOf(const GameObject& object) {
  std::vector<const CanvasGroup*> groups;
  for (const Transform* t = &object.GetTransform(); t; t = t->GetParent()) {
    for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
      if (group->IsEnabled()) groups.push_back(group);
    }
    // Apply would discard whatever lies above such a group, so the climb can stop.
    if (!groups.empty() && groups.back()->IgnoreParentGroups()) break;
  }
  GroupState state;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = (*it)->Apply(state);
  return state;
}

}  // namespace engine
