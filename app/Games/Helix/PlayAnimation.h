#pragma once

#include <memory>
#include <vector>

#include "app/Games/Helix/BallType.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Games::Helix {

// The menu screen: the menu that slides open, the sound button, replay and the ball-skin panel.
class PlayAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> SoundButton;
  engine::Ref<engine::GameObject> ReplayButton;
  engine::Ref<engine::GameObject> BallSkinCustomizationButton;
  engine::Ref<engine::GameObject> BallSkinCustomizationPanel;
  engine::Ref<engine::Animator> animator;
  bool isOpen = false;
  // Its children are the game's sound sources.
  engine::Ref<engine::GameObject> Audio;
  std::shared_ptr<engine::Sprite> SoundOn;
  std::shared_ptr<engine::Sprite> SoundOff;
  std::vector<engine::Ref<BallType>> SkinTypes;

  void IsOpen();
  void ActivateButtons();
  void DisableButtons();
  void soundOn();
  void soundOff();
  void BtnSound();
  void Replay();
  void OpenSkinCustomizationPanel();
  void BallSelection(BallType& chosen);
  void CloseSkinCustomizationPanel();

  void Start() override;

 private:
  void ShowButtons(bool shown);
  void SetSound(const std::shared_ptr<engine::Sprite>& icon, float volume, int soundEnabled);
};

}  // namespace Games::Helix
