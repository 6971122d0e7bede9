/*
 * Runs the menu's buttons: it fires the slide animation, switches the sound, reloads the scene and
 * handles the choice of ball skin. Both sound paths end in SetSound, which updates the icon, the
 * volumes and the stored preference together. In that preference 0 stands for sound and 1 for
 * silence, and Start and BtnSound both read it that way.
 */
#include "app/Games/Helix/PlayAnimation.h"

#include "app/Games/Helix/ActiveSceneReload.h"
#include "app/Shell/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Games::Helix {

namespace {

constexpr std::string_view kSoundEnabled = Shell::Keys::kSoundEnabled;

}  // namespace

void PlayAnimation::Start() {
  if (engine::Prefs::GetInt(kSoundEnabled) != 0) {
    soundOff();
  } else {
    soundOn();
  }
}

void PlayAnimation::IsOpen() {
  // The trigger depends on the state before the flip below, so the order matters.
  if (animator) animator->SetTrigger(isOpen ? "IsClose" : "IsOpen");
  isOpen = !isOpen;
}

void PlayAnimation::ShowButtons(bool shown) {
  // The list holds pointers to the members, so no Ref is copied; unset buttons are skipped.
  for (const auto* button : {&SoundButton, &ReplayButton, &BallSkinCustomizationButton}) {
    if (*button) (*button)->SetActive(shown);
  }
}

void PlayAnimation::ActivateButtons() {
  ShowButtons(true);
}
void PlayAnimation::DisableButtons() {
  ShowButtons(false);
}

void PlayAnimation::SetSound(const std::shared_ptr<engine::Sprite>& icon, float volume,
                             int soundEnabled) {
  if (auto* image = SoundButton ? SoundButton->GetComponent<engine::Image>() : nullptr) {
    image->SetSprite(icon);
  }
  if (Audio) {
    // The volume goes to sources on the children, not to one on Audio itself.
    for (engine::Transform* child : Audio->GetTransform().Children()) {
      if (auto* source = child->GetGameObject().GetComponent<engine::AudioSource>()) {
        source->SetVolume(volume);
      }
    }
  }
  // Saved even when the button or Audio is unset, so the choice isn't lost.
  engine::Prefs::SetInt(kSoundEnabled, soundEnabled);
}

void PlayAnimation::soundOn() {
  SetSound(SoundOn, 1, 0);
}
void PlayAnimation::soundOff() {
  SetSound(SoundOff, 0, 1);
}

void PlayAnimation::BtnSound() {
  if (engine::Prefs::GetInt(kSoundEnabled) == 1) {
    soundOn();
  } else {
    soundOff();
  }
}

void PlayAnimation::Replay() {
  // Only a full stop is undone before the reload; any other time scale is kept.
  if (engine::Time::TimeScale() == 0) engine::Time::SetTimeScale(1);
  ActiveSceneReload::Reload();
}

void PlayAnimation::OpenSkinCustomizationPanel() {
  if (BallSkinCustomizationPanel) BallSkinCustomizationPanel->SetActive(true);
  for (const engine::Ref<BallType>& skin : SkinTypes) {
    auto* button = skin ? skin->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // Clearing first leaves one handler per button however often the panel is opened.
    button->onClick.Clear();
    button->onClick.Add([menu = engine::Ref<PlayAnimation>(this), skin] {
      if (menu && skin) menu->BallSelection(*skin);
    });
  }
}

void PlayAnimation::BallSelection(BallType& chosen) {
  for (const engine::Ref<BallType>& skin : SkinTypes) {
    // Every skin is told, so the previous choice is deselected in the same pass.
    if (skin) skin->SetIsSelected(skin.Get() == &chosen);
  }
}

void PlayAnimation::CloseSkinCustomizationPanel() {
  if (BallSkinCustomizationPanel) BallSkinCustomizationPanel->SetActive(false);
}

}  // namespace Games::Helix
