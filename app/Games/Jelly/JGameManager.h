#pragma once

#include "engine/animation/Animation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Games::Jelly {

class JAudioManager;
class JScoreManager;
class JSpawner;

// The game's screens and its one way out: the run ends at the first obstacle (or on the home
// control) and hands its score back to the platform.
class JGameManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> startPanel;
  engine::Ref<engine::GameObject> endPanel;
  engine::Ref<engine::GameObject> skinsPanel;
  engine::Ref<engine::GameObject> pausedPanel;
  engine::Ref<engine::GameObject> pauseButton;
  engine::Ref<engine::GameObject> reviveButton;
  engine::Ref<engine::GameObject> muteImage;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> highScoreText;
  engine::Ref<engine::Text> endScoreText;
  engine::Ref<engine::Text> endHighScoreText;
  engine::Ref<engine::Animation> cameraAnim;
  bool gameIsOver = false;
  bool gameHasStarted = false;

  void StartButton();
  void PauseButton();
  void ResumeButton();
  void RestartButton();
  void AudioButton();
  void CameraButton();
  void SkinsPanelActivation();
  void SkinsBackButton();
  void HomeButton();
  void Revive();
  void startPanelActivation1();
  void EndPanelActivation();
  void HighScoreCheck();
  void AudioSetting();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void EnableCollisions();
  void SetReshaping(bool enabled);
  void SetScoreShown(bool shown);
  void ClickSound();

  engine::Ref<JAudioManager> audio_;
  engine::Ref<JScoreManager> score_;
  engine::Ref<JSpawner> spawner_;
  // The run hands back once, however many ways it is ended.
  bool handedBack_ = false;
};

}  // namespace Games::Jelly
