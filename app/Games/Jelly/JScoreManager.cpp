/*
 * Counts the run's score in memory and the tokens in the preferences, and answers each gain with
 * text, animation and sound. Start gathers the game, the audio and the animations by search, so
 * the camera and labels must exist by then. A missing collaborator just drops its share of the
 * feedback.
 */
#include "app/Games/Jelly/JScoreManager.h"

#include <string>

#include "app/Games/Jelly/JAudioManager.h"
#include "app/Games/Jelly/JGameManager.h"
#include "app/Games/Jelly/JellyCamera.h"
#include "app/Games/Jelly/JellyTags.h"
#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

engine::Animation* AnimationOf(const engine::Component* component) {
  return component ? component->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void JScoreManager::Start() {
  game_ = engine::FindObjectOfType<JGameManager>();
  audio_ = engine::FindObjectOfType<JAudioManager>();
  if (engine::GameObject* camera = engine::GameObject::FindWithTag(JellyTags::kMainCamera)) {
    cameraAnim = camera->GetComponent<engine::Animation>();
  }
  // The animations sit on the same objects as the labels; a label that was not set gives null,
  // which Play skips.
  scoreTextAnim = AnimationOf(scoreText.Get());
  tokenTextAnim = AnimationOf(tokenText.Get());
  ShowTokens(engine::Prefs::GetInt(Shell::Keys::Jelly::kToken));
}

// After the game is over the number stands still, but the pulse, sound and camera punch still
// play.
void JScoreManager::IncrementScore() {
  if (!GameIsOver()) {
    ++score;
    if (scoreText) scoreText->SetText(std::to_string(score));
  }
  Play(scoreTextAnim);
  if (audio_) audio_->PlayScoreSound();
  // The camera plays one clip at a time: a punch would stop a change of view half-way.
  if (cameraAnim && !JellyCamera::Swinging(*cameraAnim)) cameraAnim->Play();
}

void JScoreManager::IncrementToken() {
  IncrementToken(1);
}

void JScoreManager::IncrementToken(int n) {
  if (GameIsOver()) return;
  const int tokens = engine::Prefs::GetInt(Shell::Keys::Jelly::kToken) + n;
  engine::Prefs::SetInt(Shell::Keys::Jelly::kToken, tokens);
  ShowTokens(tokens);
  Play(tokenTextAnim);
  if (audio_) audio_->PlayTokenSound();
}

// Has no floor and no game-over check: Choose in JSkinManager compares price and purse first, and
// can buy on the end screen too. It also saves the preferences afterwards.
void JScoreManager::DecrementToken(int n) {
  const int tokens = engine::Prefs::GetInt(Shell::Keys::Jelly::kToken) - n;
  engine::Prefs::SetInt(Shell::Keys::Jelly::kToken, tokens);
  ShowTokens(tokens);
}

bool JScoreManager::GameIsOver() const {
  return game_ && game_->gameIsOver;
}

void JScoreManager::ShowTokens(int tokens) {
  if (tokenText) tokenText->SetText(std::to_string(tokens));
}

void JScoreManager::Play(const engine::Ref<engine::Animation>& animation) {
  if (animation) animation->Play();
}

}  // namespace Games::Jelly
