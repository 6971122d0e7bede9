#pragma once

namespace Games::Jelly {

class JAudioManager;

// Gives the audio manager its sources, each with a clip made in code.
class JellySounds {
 public:
  static void Build(JAudioManager& audio);
};

}  // namespace Games::Jelly
