#pragma once

namespace Games::Helix {

// Tells the game's own loads of its scene (the next level, a restart, a replay) from the entry
// of a new match, over the whole app run: only the former carry the running score on.
class HelixRun {
 public:
  // Called as the game loads its own scene.
  static void MarkOwnLoad();
  // Asked once as the scene is entered: true when the game itself loaded it.
  static bool EnteredFromOwnScene();
};

}  // namespace Games::Helix
