#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Shell {

// Quit confirmation on the back key; kept alive across scene changes from its creation.
class HGameManager : public engine::Behaviour {
 public:
  static constexpr float kPunch = 0.1f;
  static constexpr float kPunchSeconds = 0.6f;

  engine::Ref<engine::GameObject> QuitPopup;
  engine::Ref<engine::GameObject> yesBtn;
  engine::Ref<engine::GameObject> noBtn;

  void Awake() override;
  void Update() override;
  void YesBtnClick();
  void NoBtnClick();

 private:
  void Quit();
  void HidePopup();
};

}  // namespace Shell
