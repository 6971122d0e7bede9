#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace Shell {

// A menu with background music, silent when "SoundEnabled" says sound is off.
class paly : public engine::Behaviour {
 public:
  static constexpr float kPlayDelay = 0.3f;

  engine::Ref<engine::AudioSource> BgMusic;

  void Awake() override;
  void OnPlay();

 private:
  void LoadMain();
};

}  // namespace Shell
