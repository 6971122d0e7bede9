/*
 * Freezes time and shows a quit popup when Escape is pressed, then acts on the yes or no button.
 * Both button handlers restore the time scale, punch the button and put off the quit or the hiding
 * by the length of the punch.
 */
#include "app/Shell/HGameManager.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Shortcuts.h"

namespace Shell {

namespace {

void Punch(const engine::Ref<engine::GameObject>& button) {
  // Without a button only the animation is skipped; the delayed action still runs.
  if (!button) return;
  const float punch = HGameManager::kPunch;
  engine::DOPunchScale(button->GetTransform(), {punch, punch, punch}, HGameManager::kPunchSeconds,
                       10, 1);
}

}  // namespace

void HGameManager::Awake() {
  engine::DontDestroyOnLoad(&GetGameObject());
}

void HGameManager::Update() {
  // While the popup is open the key is ignored, so a second press does not close it.
  if (!QuitPopup || QuitPopup->ActiveSelf()) return;
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  engine::Time::SetTimeScale(0);
  QuitPopup->SetActive(true);
}

void HGameManager::YesBtnClick() {
  engine::Time::SetTimeScale(1);
  Punch(yesBtn);
  Invoke(&HGameManager::Quit, kPunchSeconds);
}

void HGameManager::NoBtnClick() {
  engine::Time::SetTimeScale(1);
  Punch(noBtn);
  Invoke(&HGameManager::HidePopup, kPunchSeconds);
}

void HGameManager::Quit() {
  engine::Application::Quit();
}

void HGameManager::HidePopup() {
  if (QuitPopup) QuitPopup->SetActive(false);
}

}  // namespace Shell
