#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Kivora::Managers {

// One named sound of the knife-and-fruit game, with how it plays.
struct AudioClipDetails {
  std::string Name;
  std::shared_ptr<engine::AudioClip> AudioClip;
  bool Loop = false;
  float Volume = 1;
  float Pitch = 1;
};

}  // namespace Kivora::Managers
