/*
 * Runs the screen around the board: each frame it advances the countdown, refreshes the labels and
 * watches for the end of the game. A timed match ends when the clock runs out or when GameManager
 * reports game over, and both go through EndMatch; practice has no clock and shows the game-over
 * overlay after a delay instead. hasCheckedGameOver makes sure the end is handled once. Buttons
 * and the Escape key call the handlers, which change GameManager's flags and show or hide parts of
 * the screen.
 */
#include "app/Games/Rings/UIManager.h"

#include <fmt/format.h>

#include <cmath>

#include "app/Games/Rings/GameManager.h"
#include "app/Games/Rings/SoundManager.h"
#include "app/Games/Shared/CoinManager.h"
#include "app/Games/Shared/ScoreManagerSG.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "services/Services.h"

namespace Games::Rings {

namespace {

constexpr const char* kResignEvent = "Tessolo Resign";
constexpr float kGameOverOverlayDelay = 1;

// Accepts both whole objects and components; for a component it switches the object that carries
// it. An unset reference is skipped, so a screen may leave parts out.
template <typename T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (!part) return;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    part->SetActive(shown);
  } else {
    part->GetGameObject().SetActive(shown);
  }
}

const Shared::ScoreManagerSG* Keeper() {
  return Shared::ScoreManagerSG::Instance();
}

}  // namespace

// Both parts are rounded down: 125.7 s gives 2 minutes and 5.7 s, shown as "02:05". Anything below
// one second already reads "00:00".
std::string UIManager::FormatTime(float seconds) {
  const float minutes = std::floor(seconds / 60);
  const float rest = std::floor(seconds - 60 * minutes);
  return fmt::format("{:02}:{:02}", static_cast<int>(minutes), static_cast<int>(rest));
}

void UIManager::Start() {
  if (txtScore) scoreAnimator_ = txtScore->GetGameObject().GetComponent<engine::Animator>();
  Show(pauseCanvas, showMenuAtStart);
  Show(shareUI, false);
  Show(settingsCanvas, false);
  Show(gameOverButtons, false);
  if (isPracticeMode) {
    Show(countdownTimer, false);
  } else {
    if (countdownTimer) countdownTimer->SetText(FormatTime(TIMER));
    totalTime = TIMER;
  }
  ShowGameplayUI();
  // Set last, once the clock and canvases are ready. The flag is static, so it stays false for
  // later screens in the same run.
  firstLoad = false;
}

void UIManager::OnEnable() {
  // The event is static and outlives this screen, and the handler captures this. The token must be
  // kept so that OnDisable can remove the handler before the screen goes away.
  scoreUpdated_ =
      Shared::ScoreManagerSG::ScoreUpdated.Add([this](int score) { OnScoreUpdated(score); });
}

void UIManager::OnDisable() {
  Shared::ScoreManagerSG::ScoreUpdated.Remove(scoreUpdated_);
}

// Only plays the animation; the number itself is written by RefreshLabels. Before Start has found
// the animator this does nothing.
void UIManager::OnScoreUpdated(int) {
  if (scoreAnimator_) scoreAnimator_->Play("NewScore");
}

void UIManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    HandlePauseButton();
    ButtonClickSound();
  }
  if (hasCheckedGameOver || !RunCountdown()) return;
  // Done before the game-over test, so the labels show the final score on the frame the game ends.
  RefreshLabels();
  if (gameManager && gameManager->gameOver && !hasCheckedGameOver) {
    hasCheckedGameOver = true;
    if (isPracticeMode) {
      Invoke(&UIManager::ShowGameOverUI, kGameOverOverlayDelay);
    } else {
      EndMatch();
      // EndMatch has just switched this object off, so nothing more is updated.
      return;
    }
  }
  const bool muted = SoundManager::IsMuted();
  Show(btnSoundOn, !muted);
  Show(btnSoundOff, muted);
}

// The countdown keeps running while paused: a pause only stops the board's input.
bool UIManager::RunCountdown() {
  if (isPracticeMode || !countdownTimer || firstLoad) return true;
  totalTime -= engine::Time::DeltaTime();
  if (totalTime <= 0) {
    // Set before ending the match so that Update cannot end it a second time.
    hasCheckedGameOver = true;
    EndMatch();
    return false;
  }
  countdownTimer->SetText(FormatTime(totalTime));
  return true;
}

// GameManager is told first, because switching off this object also stops the screen's own
// updates.
void UIManager::EndMatch() {
  if (gameManager) {
    gameManager->GameOver();
    gameManager->gameOver = true;
  }
  GetGameObject().SetActive(false);
}

void UIManager::RefreshLabels() {
  const auto* keeper = Keeper();
  if (txtScore) txtScore->SetText(std::to_string(keeper ? keeper->Score : 0));
  if (txtBestScore) txtBestScore->SetText(std::to_string(keeper ? keeper->HighScore : 0));
  if (txtChangeRing) {
    const Shared::CoinManager* coins = Shared::CoinManager::Instance();
    txtChangeRing->SetText(std::to_string(coins ? coins->Coins() : 0));
  }
  const int combo = gameManager ? gameManager->combo : 0;
  // A combo counts from 2: at 1 the label is hidden, at 2 it reads "x2". This runs each frame and
  // so overrides what ShowGameplayUI set.
  Show(txtCombo, combo > 1);
  if (txtCombo && combo > 1) txtCombo->SetText("x" + std::to_string(combo));
}

void UIManager::ShowGameplayUI() {
  Show(title, false);
  Show(gameOverButtons, false);
  Show(blackPanel, false);
  Show(btnPlay, false);
  Show(btnReview, false);
  Show(txtNoMoreMoves, false);
  Show(txtComboText, false);
  Show(btnPause, false);
  Show(txtCombo, true);
  Show(txtScore, true);
  Show(btnChangeRing, isPracticeMode);
}

void UIManager::ShowGameOverUI() {
  Show(gameOverButtons, true);
  Show(blackPanel, true);
  Show(btnPlay, true);
  Show(btnReview, true);
  Show(txtNoMoreMoves, true);
  Show(btnChangeRing, false);
  Show(btnPause, false);
}

void UIManager::ShowComboText(float seconds) {
  if (!txtComboText) return;
  const int combo = gameManager ? gameManager->combo : 0;
  txtComboText->SetText("combo x" + std::to_string(combo));
  Show(txtComboText, true);
  // Drops the hide left over from an earlier combo. With texts of 1 s shown at 0 and 0.6 s, the
  // old hide would otherwise remove the second one at 1 s instead of 1.6 s.
  CancelInvoke(&UIManager::HideComboText);
  Invoke(&UIManager::HideComboText, seconds);
}

void UIManager::HideComboText() {
  Show(txtComboText, false);
}

// Only ever pauses, so pressing Escape again while paused changes nothing; Resume is the way back.
// The best score is looked up by the child name "BestScore" and written at this moment, and a
// canvas without that child just skips it.
void UIManager::HandlePauseButton() {
  if (gameManager) gameManager->isPaused = true;
  Show(mainCanvas, false);
  if (pauseCanvas) {
    if (engine::Transform* best = pauseCanvas->GetTransform().Find("BestScore")) {
      if (auto* label = best->GetGameObject().GetComponent<engine::Text>()) {
        const auto* keeper = Keeper();
        label->SetText(std::to_string(keeper ? keeper->HighScore : 0));
      }
    }
  }
  Show(pauseCanvas, true);
}

void UIManager::Resume() {
  Show(pauseCanvas, false);
  Show(mainCanvas, true);
  if (gameManager) gameManager->isPaused = false;
}

void UIManager::HandlePlayButtonOnPauseCanvas() {
  Resume();
}

void UIManager::HandlePlayButtonOnMenuCanvas() {
  Resume();
}

void UIManager::HandleTournamentButtonOnMenuCanvas() {
  Show(mainmenuCanvas, false);
  Show(blackPanel, true);
}

// Trades one coin for a new piece. It is refused without coins or while finishMoveRing is false,
// and it costs the player the running combo.
void UIManager::HandleChangeRingButton() {
  Shared::CoinManager* coins = Shared::CoinManager::Instance();
  if (!gameManager || !coins || coins->Coins() <= 0 || !gameManager->finishMoveRing) return;
  gameManager->combo = 0;
  // Cleared before the routine starts, so a second press during the change is refused and cannot
  // take another coin.
  gameManager->finishMoveRing = false;
  gameManager->StartRoutine(gameManager->ChangeRing(), "ChangeRing");
  coins->AddCoins(-1);
}

void UIManager::HandleReviewButton() {
  if (firstLoad) return;
  // The sign of t is the toggle. It starts at 1, so the first press makes it -1 and hides the
  // overlay to reveal the board, and the next press brings the overlay back.
  t = -t;
  const bool shown = t >= 0;
  Show(btnPlay, shown);
  Show(gameOverButtons, shown);
  Show(blackPanel, shown);
  Show(txtNoMoreMoves, shown);
}

void UIManager::HandleSoundButton() {
  SoundManager::ToggleMute();
}

void UIManager::ShowSettingsUI() {
  Show(settingsCanvas, true);
}

void UIManager::HideSettingsUI() {
  Show(settingsCanvas, false);
}

// Resigning ends a match once: a match that has already ended sends nothing.
void UIManager::CloseButton() {
  if (!gameManager || gameManager->GetGameState() == GameState::GameOver) return;
  gameManager->GameOver();
  services::Services::Current().Get<services::Attribution>().SendEvent(
      kResignEvent, {{kResignEvent, kResignEvent}});
  ButtonClickSound();
}

void UIManager::ButtonClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(sound->button);
}

}  // namespace Games::Rings
