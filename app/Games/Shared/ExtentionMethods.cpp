/*
 * Shows and hides screens while keeping StackManager's record in step. Screens are recorded by
 * object name, so a name must not change between Activate and Deactivate.
 */
#include "app/Games/Shared/ExtentionMethods.h"

#include "app/Games/Shared/PopupAnimation.h"
#include "app/Games/Shared/StackManager.h"
#include "engine/scene/GameObject.h"

namespace Games::Shared {

void ExtentionMethods::Activate(engine::GameObject& obj) {
  // Made active first, so the pop-up's opening routine starts on an active object.
  obj.SetActive(true);
  obj.GetTransform().SetAsLastSibling();
  OnWindowActivateLoad(obj);
  StackManager::Instance()->Push(obj.GetName());
}

void ExtentionMethods::Deactivate(engine::GameObject& obj) {
  if (obj.GetComponent<PopupAnimation>()) {
    // The pop-up hides the object itself, possibly after its closing animation, so the name leaves
    // the stack while the screen may still be visible.
    OnWindowRemove(obj);
  } else {
    obj.SetActive(false);
  }
  StackManager::Instance()->Pop(obj.GetName());
}

void ExtentionMethods::OnWindowActivateLoad(engine::GameObject& obj) {
  if (auto* popup = obj.GetComponent<PopupAnimation>()) popup->OnWindowAdded();
}

void ExtentionMethods::OnWindowRemove(engine::GameObject& obj) {
  if (auto* popup = obj.GetComponent<PopupAnimation>()) popup->OnWindowRemove();
}

}  // namespace Games::Shared
