#pragma once

#include "app/Support/UIHelperScripts/Vantor_UIPanel.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kivora::UI {

// The pause button and the pause overlay: stops game time while shown and counts the pause
// quota down on screen, once a second in real time.
class SDK_PausePanel : public Support::UIHelperScripts::Vantor_UIPanel {
 public:
  static constexpr const char* kCountDownRoutine = "PauseCountDown";

  static inline engine::Event<bool> OnPause;

  engine::Ref<engine::Text> _pauseCountText;
  engine::Ref<engine::Button> _pauseButton;

  void OnEnable() override;
  void OnDisable() override;

  void OnClickPause();
  void OnClickPlay();
  void OnClickExit();
  void Pause();
  void UnPause();
  void SetPause(bool isPause);
  engine::Routine PauseCountDown();

  bool IsGamePaused() const { return _isGamePaused; }

 private:
  bool _isGamePaused = false;
  engine::EventToken _onPauseClicked, _onGamePaused;
};

}  // namespace Kivora::UI
