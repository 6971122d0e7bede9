/*
 * Polls for the Escape key every frame and leaves the reaction to the subclass's OnBack.
 */
#include "app/SignIn/BackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace SignIn {

void BackKey::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
}

void BackKey::Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  // An unset panel is skipped, so subclasses can call this without checking.
  if (panel) panel->SetActive(shown);
}

}  // namespace SignIn
