#pragma once

namespace Games::Rings {

class SoundManager;

// Gives the sound player its source and clips, each made in code.
class RingsSounds {
 public:
  static void Build(SoundManager& sound);
};

}  // namespace Games::Rings
