/*
 * Freezes and resumes game time and keeps the countdown on the overlay up to date. A pause comes
 * in two ways: a button goes through Pause or UnPause, which also tell the game manager, while the
 * manager's own event calls SetPause directly. SetPause does the actual work on time scale, panel
 * and routine, and then tells the OnPause listeners. The quota belongs to the game session and is
 * only read here.
 */
#include "app/Kivora/UI/SDK_PausePanel.h"

#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "app/Support/Extensions/Vantor_DelegatesExtensions.h"
#include "app/Support/GameSession/Vantor_GameSession.h"
#include "engine/app/Application.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kivora::UI {
namespace {

using Managers::KV_AudioManager;
using Managers::KV_GameManager;

int Quota() { return Support::GameSession::Vantor_GameSession::Instance().remainingPauseTime(); }

}  // namespace

void SDK_PausePanel::OnEnable() {
  if (_pauseButton) _onPauseClicked = _pauseButton->onClick.Add([this] { OnClickPause(); });
  // The handlers capture this, so OnDisable has to remove them by token.
  _onGamePaused = KV_GameManager::OnGamePaused.Add([this](bool paused) { SetPause(paused); });
}

void SDK_PausePanel::OnDisable() {
  if (_pauseButton) _pauseButton->onClick.Remove(_onPauseClicked);
  KV_GameManager::OnGamePaused.Remove(_onGamePaused);
}

void SDK_PausePanel::OnClickPause() {
  KV_AudioManager::Instance()->Play("Click");
  Pause();
}

void SDK_PausePanel::OnClickPlay() {
  KV_AudioManager::Instance()->Play("Click");
  UnPause();
}

void SDK_PausePanel::OnClickExit() {
  KV_AudioManager::Instance()->Play("Click");
  engine::Application::Quit();
}

void SDK_PausePanel::Pause() {
  SetPause(true);
  KV_GameManager::Instance()->SetPause(true);
}

void SDK_PausePanel::UnPause() {
  SetPause(false);
  KV_GameManager::Instance()->SetPause(false);
}

void SDK_PausePanel::SetPause(bool isPause) {
  if (isPause) {
    // With the quota used up the manager ends the game instead.
    if (Quota() <= 0) return;
    engine::Time::SetTimeScale(0);
    _isGamePaused = true;
    ActivatePanel();
    // Stopping first keeps a single countdown running when SetPause(true) comes twice in a row.
    StopRoutine(kCountDownRoutine);
    StartRoutine(PauseCountDown(), kCountDownRoutine);
  } else {
    engine::Time::SetTimeScale(1);
    _isGamePaused = false;
    StopRoutine(kCountDownRoutine);
    DeactivatePanel();
  }
  // A pause refused for lack of quota returns earlier, so listeners hear only of pauses that took
  // effect.
  Support::Extensions::Vantor_DelegatesExtensions::SafeInvoke(OnPause, isPause);
}

engine::Routine SDK_PausePanel::PauseCountDown() {
  // The quota is read afresh on each pass: if it falls from 3 by one a second, the text shows 3,
  // 2, 1 and the routine ends.
  while (Quota() > 0) {
    Support::Extensions::Vantor_ComponentExtensions::SetText(_pauseCountText.Get(), Quota());
    if (_pauseCountText) {
      engine::Transform& count = _pauseCountText->GetTransform();
      // A punch cut short would leave the text at an odd size, so it is killed and the scale reset
      // before the next one.
      engine::DOKill(count);
      count.SetLocalScale({1, 1, 1});
      // The true in SetUpdate runs the tween on unscaled time; with the time scale at 0 it would
      // otherwise stand still.
      engine::DOPunchScale(count, {0.2f, 0.2f, 0}, 0.2f, 10, 1)
          .SetUpdate(engine::UpdateType::Normal, true)
          .OnComplete([&count] { count.SetLocalScale({1, 1, 1}); });
    }
    KV_AudioManager::Instance()->Play("ClockTick");
    // A wait in scaled time would never end while the game is paused.
    co_await engine::WaitForSecondsRealtime{1};
  }
}

}  // namespace Kivora::UI
