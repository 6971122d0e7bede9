/*
 * Shows one toast at a time by reusing a single panel and text: TriggerToast swaps the text and
 * arms a timer, and KillToast hides the panel.
 */
#include "app/Support/UIHelperScripts/Vantor_UIToastNotification.h"

#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Support::UIHelperScripts {

using Extensions::Vantor_ComponentExtensions;

void Vantor_UIToastNotification::Awake() {
  Claim(*this);
  RaiseCanvas();
  Vantor_UIPanel::Awake();
}

engine::Text* Vantor_UIToastNotification::GetToastText() {
  if (!_ToastText) _ToastText = GetGameObject().GetComponentInChildren<engine::Text>(true);
  return _ToastText.Get();
}

void Vantor_UIToastNotification::SetToastText(engine::Text* text) {
  _ToastText = text;
}

void Vantor_UIToastNotification::TriggerToast(std::optional<std::string> text, float time) {
  DeactivatePanel();
  Vantor_ComponentExtensions::SetText(GetToastText());
  Vantor_ComponentExtensions::SetText(GetToastText(), text);
  ActivatePanel();
  // An earlier toast's timer must go first: with 5-second toasts at 0 and 3 seconds, it would hide
  // the second at 5 instead of 8.
  CancelInvoke(&Vantor_UIToastNotification::KillToast);
  if (time > 0) Invoke(&Vantor_UIToastNotification::KillToast, time);
}

void Vantor_UIToastNotification::KillToast() {
  DeactivatePanel();
  Vantor_ComponentExtensions::SetText(GetToastText());
}

}  // namespace Support::UIHelperScripts
