#pragma once

namespace Games::Jelly {

// The play field around the jelly: the floor, the jelly's frame, the clean-up wall behind it,
// the zone that lights up the coming obstacles, and the drifting scenery.
class JellyField {
 public:
  static void Build();
};

}  // namespace Games::Jelly
