#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Games::Wave {

// The run's score, its labels and panels, and the way out to the hand-back screen.
class WaveGameController : public engine::Behaviour {
 public:
  int currentScore = 0;
  engine::Ref<engine::Text> currentScoreText;
  engine::Ref<engine::Text> bestScoreText;
  engine::Ref<engine::Text> startText;
  engine::Ref<engine::GameObject> gameOverPanel;
  engine::Ref<engine::GameObject> ExitP;

  void exitButton();
  void resume();
  void Restart();
  void CallGameOver();
  void AddScore();
  void SetScore();

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine GameOver();

  // A run ends once, however many ways it is ended.
  bool ending_ = false;
};

}  // namespace Games::Wave
