#pragma once

namespace Games::Jelly {

class JGameManager;
class JScoreManager;
class JSkinManager;

// The game's screen layer: score and token labels, the panels, and the corner controls (home,
// pause, sound and camera view), each handed to the managers and wired to their operations.
class JellyHud {
 public:
  static void Build(JGameManager& game, JScoreManager& score, JSkinManager& skins);
};

}  // namespace Games::Jelly
