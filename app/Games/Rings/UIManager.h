#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
}

namespace Games::Rings {

class GameManager;

// The screen around the board: the match countdown, score, best score, coins and combo, and
// the pause, sound, piece-change, review and close controls.
class UIManager : public engine::Behaviour {
 public:
  // True until the screen has been set up once; the board deals nothing before.
  static inline bool firstLoad = true;

  bool isPracticeMode = false;
  float TIMER = 180;
  float totalTime = 180;
  bool showMenuAtStart = false;
  bool hasCheckedGameOver = false;
  int t = 1;
  engine::Ref<GameManager> gameManager;

  engine::Ref<engine::GameObject> title, mainCanvas, pauseCanvas, mainmenuCanvas, settingsCanvas,
      gameOverButtons, blackPanel, shareUI;
  engine::Ref<engine::Text> txtScore, txtCombo, txtComboText, txtBestScore, txtChangeRing,
      countdownTimer, txtNoMoreMoves;
  engine::Ref<engine::Button> btnChangeRing, btnPause, btnPlay, btnReview, btnSoundOn, btnSoundOff;

  // Minutes and seconds left, as the countdown label shows them.
  static std::string FormatTime(float seconds);

  void HandlePauseButton();
  void HandlePlayButtonOnPauseCanvas();
  void HandlePlayButtonOnMenuCanvas();
  void HandleTournamentButtonOnMenuCanvas();
  void HandleChangeRingButton();
  void HandleReviewButton();
  void HandleSoundButton();
  void ShowSettingsUI();
  void HideSettingsUI();
  void CloseButton();
  void ButtonClickSound();
  void ShowGameplayUI();
  void ShowGameOverUI();
  void ShowComboText(float seconds);
  void OnScoreUpdated(int score);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HideComboText();
  void Resume();
  // False once the end has been handled.
  bool RunCountdown();
  void RefreshLabels();
  void EndMatch();

  engine::Ref<engine::Animator> scoreAnimator_;
  engine::EventToken scoreUpdated_;
};

}  // namespace Games::Rings
