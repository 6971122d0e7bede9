#pragma once

#include <vector>

#include "app/Kivora/Managers/AudioClipDetails.h"

namespace Kivora {

// Every sound of the game, made here: a looping tune, the throw's swish, each fruit's own cut,
// a rising note per blender block, the juice, the miss, the end, the button click and the clock.
class KnifeSounds {
 public:
  static std::vector<Managers::AudioClipDetails> All();
};

}  // namespace Kivora
