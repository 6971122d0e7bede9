#pragma once

namespace engine {

// The one listener of the current engine: its volume scales every sound, in [0, 1].
struct AudioListener {
  static float Volume();
  static void SetVolume(float volume);
};

}  // namespace engine
