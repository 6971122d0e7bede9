/*
 * Runs the flow of the Jelly game between its start, skins, pause and end panels, and keeps the
 * sound, camera and high score preferences. StartButton turns on reshaping and the spawner, and a
 * crash or the home button goes through EndPanelActivation, which stops play, stores the score and
 * loads the hand-back scene. Pausing works through the time scale, which Update also reads to tell
 * whether a game is in play. Managers are found once in Start, while the jelly's own components
 * are looked up at each use.
 */
#include "app/Games/Jelly/JGameManager.h"

#include <charconv>
#include <string>

#include "app/Games/Jelly/JAudioManager.h"
#include "app/Games/Jelly/JCollision.h"
#include "app/Games/Jelly/JObstacleHolder.h"
#include "app/Games/Jelly/JPlayerScale.h"
#include "app/Games/Jelly/JScoreManager.h"
#include "app/Games/Jelly/JSpawner.h"
#include "app/Games/Jelly/JellyCamera.h"
#include "app/Games/Jelly/JellyTags.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "services/Services.h"

namespace Games::Jelly {

namespace {

namespace Keys = Shell::Keys::Jelly;

constexpr const char* kResignEvent = "Wobrin Resign";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// What a label reads as a whole number; 0 when it is none.
int NumberIn(const engine::Text* label) {
  if (!label) return 0;
  const std::string& text = label->GetText();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Finds the jelly by its tag on each call and gives null when the jelly or the component is
// absent, so callers test the result.
template <typename T>
T* OnJelly() {
  engine::GameObject* jelly = engine::GameObject::FindWithTag(JellyTags::kPlayer);
  return jelly ? jelly->GetComponent<T>() : nullptr;
}

}  // namespace

void JGameManager::Start() {
  audio_ = engine::FindObjectOfType<JAudioManager>();
  score_ = engine::FindObjectOfType<JScoreManager>();
  spawner_ = engine::FindObjectOfType<JSpawner>();
  // Puts the scene into its waiting state: score hidden, reshaping off and only the start panel
  // open, until StartButton.
  SetScoreShown(false);
  Show(pauseButton, false);
  SetReshaping(false);
  Show(startPanel, true);
  Show(skinsPanel, false);
  Show(endPanel, false);
  Show(pausedPanel, false);
  HighScoreCheck();
  AudioSetting();
  if (cameraAnim)
    cameraAnim->Play(engine::Prefs::GetInt(Keys::kCamera) == 1 ? JellyCamera::kMiddleView
                                                               : JellyCamera::kSideView);
}

// The device's back key pauses a game in play.
void JGameManager::Update() {
  const bool playing = gameHasStarted && !gameIsOver && engine::Time::TimeScale() > 0;
  if (playing && engine::Input::GetKeyDown(engine::KeyCode::Escape)) PauseButton();
}

// A screen left while paused must not leave the next one frozen.
void JGameManager::OnDestroy() {
  engine::Time::SetTimeScale(1);
}

void JGameManager::StartButton() {
  gameHasStarted = true;
  Show(pauseButton, false);
  SetScoreShown(true);
  Show(startPanel, false);
  ClickSound();
  SetReshaping(true);
  if (spawner_) spawner_->Spawn();
}

void JGameManager::PauseButton() {
  Show(pauseButton, false);
  Show(startPanel, false);
  Show(endPanel, false);
  Show(pausedPanel, true);
  SetScoreShown(false);
  if (audio_) audio_->StopBackgroundMusic();
  // Freezes play, and also keeps Update from pausing again on the back key, since it asks for a
  // time scale above 0.
  engine::Time::SetTimeScale(0);
}

void JGameManager::ResumeButton() {
  engine::Time::SetTimeScale(1);
  // Goes through the sound switch, so a muted game stays silent on resuming.
  if (audio_) audio_->PlayBackgroundMusic();
  SetScoreShown(true);
  Show(pauseButton, false);
  Show(pausedPanel, false);
}

void JGameManager::RestartButton() {
  ClickSound();
  // A scene reached only by its key has no build index to reload by.
  const engine::Scene& scene = GetGameObject().GetScene();
  if (scene.BuildIndex() >= 0) {
    engine::SceneManager::LoadScene(scene.BuildIndex());
  } else {
    engine::Addressables::LoadSceneAsync(scene.Key());
  }
}

void JGameManager::AudioButton() {
  // Comes before the switch is changed, so the click is heard when muting and is silent when
  // unmuting.
  ClickSound();
  engine::Prefs::SetInt(Keys::kAudio, engine::Prefs::GetInt(Keys::kAudio) == 0 ? 1 : 0);
  AudioSetting();
}

void JGameManager::CameraButton() {
  // The preference names the view now on screen, 1 for the middle and 0 for the side. The opposite
  // view is played and then stored, so Start can restore it.
  const bool middle = engine::Prefs::GetInt(Keys::kCamera) == 1;
  if (cameraAnim) cameraAnim->Play(middle ? JellyCamera::kSideView : JellyCamera::kMiddleView);
  engine::Prefs::SetInt(Keys::kCamera, middle ? 0 : 1);
}

void JGameManager::SkinsPanelActivation() {
  Show(startPanel, false);
  Show(pausedPanel, false);
  Show(skinsPanel, true);
}

void JGameManager::SkinsBackButton() {
  Show(skinsPanel, false);
  Show(startPanel, true);
  ClickSound();
}

void JGameManager::HomeButton() {
  // Tested before EndPanelActivation, which sets the flag itself, so the event is sent once and
  // not after a crash has already ended the game.
  if (handedBack_) return;
  EndPanelActivation();
  services::Services::Current().Get<services::Attribution>().SendEvent(
      kResignEvent, {{kResignEvent, kResignEvent}});
}

// Reverses the stop made by startPanelActivation1: the holders move again, reshaping returns and
// spawning resumes after a second. Collisions come back after half a second, which gives the jelly
// a moment to get clear of the obstacle it hit.
void JGameManager::Revive() {
  gameIsOver = false;
  Show(endPanel, false);
  Show(reviveButton, false);
  Show(pauseButton, false);
  SetScoreShown(true);
  SetReshaping(true);
  for (JObstacleHolder* holder : engine::FindObjectsOfType<JObstacleHolder>()) holder->Push();
  if (spawner_) spawner_->Invoke(&JSpawner::Spawn, 1);
  Invoke(&JGameManager::EnableCollisions, 0.5f);
}

// Stops the holders and cancels pending spawns, so nothing new arrives behind the end panel. The
// score label is only disabled, not emptied, and EndPanelActivation can still read its text
// afterwards.
void JGameManager::startPanelActivation1() {
  for (JObstacleHolder* holder : engine::FindObjectsOfType<JObstacleHolder>()) holder->Stop();
  gameIsOver = true;
  if (audio_) audio_->PlayDeathSound();
  SetReshaping(false);
  if (spawner_) spawner_->CancelInvoke();
  Show(startPanel, false);
  Show(pausedPanel, false);
  Show(skinsPanel, false);
  Show(endPanel, true);
  SetScoreShown(false);
  if (endScoreText && scoreText) endScoreText->SetText(scoreText->GetText());
  Show(pauseButton, false);
  HighScoreCheck();
}

// The exchange lets just the first call through, so a crash and the home button cannot both hand
// back a score.
void JGameManager::EndPanelActivation() {
  if (std::exchange(handedBack_, true)) return;
  startPanelActivation1();
  // The score is taken from the label's text, which therefore has to be a bare number: "12" gives
  // 12, while "12 pts" would give 0.
  engine::Prefs::SetInt(Shell::Keys::kPreviousGameScore, NumberIn(scoreText.Get()));
  engine::Prefs::Save();
  engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
}

// Raises the stored best when the score beats it, then shows the stored value on both labels. With
// 12 stored and a score of 15 they read "BEST 15"; without a score manager the score counts as 0.
void JGameManager::HighScoreCheck() {
  const int score = score_ ? score_->score : 0;
  if (engine::Prefs::GetInt(Keys::kHighScore) < score)
    engine::Prefs::SetInt(Keys::kHighScore, score);
  const std::string best = "BEST " + std::to_string(engine::Prefs::GetInt(Keys::kHighScore));
  if (highScoreText) highScoreText->SetText(best);
  if (endHighScoreText) endHighScoreText->SetText(best);
}

void JGameManager::AudioSetting() {
  const bool muted = engine::Prefs::GetInt(Keys::kAudio) != 0;
  Show(muteImage, muted);
  if (!audio_) return;
  if (muted) {
    audio_->soundIsOn = false;
    audio_->StopBackgroundMusic();
  } else {
    // Has to be set before the music is started, because JAudioManager plays nothing while the
    // switch is off.
    audio_->soundIsOn = true;
    audio_->PlayBackgroundMusic();
  }
}

// Called by Revive after a delay, to undo the canCollide = false that JCollision sets on a crash.
void JGameManager::EnableCollisions() {
  if (auto* collision = OnJelly<JCollision>()) collision->canCollide = true;
}

void JGameManager::SetReshaping(bool enabled) {
  if (auto* scale = OnJelly<JPlayerScale>()) scale->SetEnabled(enabled);
}

void JGameManager::SetScoreShown(bool shown) {
  if (scoreText) scoreText->SetEnabled(shown);
}

void JGameManager::ClickSound() {
  if (audio_) audio_->PlayButtonClickSound();
}

}  // namespace Games::Jelly
