#pragma once

namespace Shell {

// Run every frame by each screen that watches the network: with no reachability at all the
// no-network screen takes over at the end of this frame.
class ConnectivityWatch {
 public:
  // True when it asked for "NoNet".
  static bool Apply();
};

}  // namespace Shell
