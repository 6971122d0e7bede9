/*
 * Shows and hides windows and keeps the StackManager in step. Activate pushes the object's name
 * and Deactivate pops it, so the name must not change while the window is open.
 */
#include "app/Games/BlockPuzzle/ExtentionMethods.h"

#include "app/Games/BlockPuzzle/PopupAnimation.h"
#include "app/Games/BlockPuzzle/StackManager.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

void ExtentionMethods::Activate(engine::GameObject& obj) {
  obj.SetActive(true);
  obj.GetTransform().SetAsLastSibling();
  OnWindowActivateLoad(obj);
  StackManager::Instance()->Push(obj.GetName());
}

void ExtentionMethods::Deactivate(engine::GameObject& obj) {
  // A window with a PopupAnimation is not switched off here but left to its OnWindowRemove; its
  // name is popped straight away in both cases.
  if (obj.GetComponent<PopupAnimation>()) {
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

}  // namespace Games::BlockPuzzle
