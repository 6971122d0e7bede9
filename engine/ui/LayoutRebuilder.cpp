/*
 * Walks the subtree twice by recursion, once to fit sizes and once to place children. Both walks
 * stop at an inactive object, so nothing beneath it is touched.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void FitSizes(const Transform& transform) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  for (const Transform* child : transform.Children()) FitSizes(*child);
  auto* fitter = object.GetComponent<ContentSizeFitter>();
  // An object with no rectangle, or with its fitter disabled, is passed over, but its children
  // have already been visited.
  if (fitter && fitter->IsEnabled() && object.GetComponent<RectTransform>()) fitter->Fit();
}

void PlaceChildren(const Transform& transform) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  auto* group = object.GetComponent<LayoutGroup>();
  if (group && group->IsEnabled() && object.GetComponent<RectTransform>()) group->SetLayout();
  for (const Transform* child : transform.Children()) PlaceChildren(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  FitSizes(root.GetTransform());
  // Runs second because placing reads the sizes that fitting settles.
  PlaceChildren(root.GetTransform());
}

}  // namespace engine
