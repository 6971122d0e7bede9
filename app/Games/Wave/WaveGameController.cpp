/*
 * Counts the run's points, shows them, keeps the best score in the prefs and ends the run. Points
 * arrive one at a time through AddScore. The player's death and exitButton both lead to
 * CallGameOver, whose routine stores the score and then loads the hand-back scene.
 */
#include "app/Games/Wave/WaveGameController.h"

#include <string>

#include "app/Games/Wave/WavePlayerController.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/Services.h"

namespace Games::Wave {

namespace {

constexpr const char* kResignEvent = "Dashvel Resign";

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void WaveGameController::Start() {
  currentScore = 0;
  if (bestScoreText) {
    bestScoreText->SetText(std::to_string(engine::Prefs::GetInt(Shell::Keys::Wave::kBestScore)));
  }
  SetScore();
  Show(ExitP, false);
}

void WaveGameController::Update() {
  if (WavePlayerController::IsScreenHeld() && startText) {
    startText->GetGameObject().SetActive(false);
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Show(ExitP, true);
}

void WaveGameController::OnDisable() {
  // Tied to disabling, so the score is stored even when the run does not end through GameOver.
  engine::Prefs::SetInt(Shell::Keys::kUpdatedScore, currentScore);
  engine::Prefs::Save();
}

void WaveGameController::exitButton() {
  services::Services::Current().Get<services::Attribution>().SendEvent(
      kResignEvent, {{kResignEvent, kResignEvent}});
  CallGameOver();
}

void WaveGameController::resume() {
  Show(ExitP, false);
}

void WaveGameController::Restart() {
  // A scene reached only by its key has no build index to reload by.
  const engine::Scene& scene = GetGameObject().GetScene();
  if (scene.BuildIndex() >= 0) {
    engine::SceneManager::LoadScene(scene.BuildIndex());
  } else {
    engine::Addressables::LoadSceneAsync(scene.Key());
  }
}

void WaveGameController::CallGameOver() {
  // exchange sets the flag and returns its old value: the first call sees false and goes on, a
  // second sees true and returns. Pressing Exit just after a death therefore starts no second
  // routine.
  if (std::exchange(ending_, true)) return;
  StartRoutine(GameOver());
}

void WaveGameController::AddScore() {
  ++currentScore;
  // Only a higher score is written: with a best of 7, reaching 7 changes nothing and reaching 8
  // stores 8.
  if (engine::Prefs::GetInt(Shell::Keys::Wave::kBestScore) < currentScore) {
    engine::Prefs::SetInt(Shell::Keys::Wave::kBestScore, currentScore);
    if (bestScoreText) bestScoreText->SetText(std::to_string(currentScore));
  }
  SetScore();
}

void WaveGameController::SetScore() {
  if (currentScoreText) currentScoreText->SetText(std::to_string(currentScore));
}

engine::Routine WaveGameController::GameOver() {
  // Half a second outlasts the 0.3 s camera shake that WaveScene sets.
  co_await engine::WaitForSeconds{0.5f};
  Show(gameOverPanel, true);
  engine::Prefs::SetInt(Shell::Keys::kPreviousGameScore, currentScore);
  engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
}

}  // namespace Games::Wave
