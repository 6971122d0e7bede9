#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

namespace Shell {

// Shares the helix game's high score through the share chooser, one share at a time.
class NativeTextShare : public engine::Behaviour {
 public:
  static constexpr const char* kSubject = "I challenge you to beat my high score in Zentrip";
  static constexpr const char* kChooserTitle = "Share your high score";

  engine::Ref<engine::Button> shareButton;
  bool isFocus = true;
  bool isProcessing = false;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override { isFocus = focused; }
  void ShareText();

  static std::string HighScoreText();

 private:
  engine::Routine ShareHighScore();

  engine::EventToken click_;
};

}  // namespace Shell
