#pragma once

namespace Games::Helix {

// Loads the active scene afresh.
class ActiveSceneReload {
 public:
  static void Reload();
};

}  // namespace Games::Helix
