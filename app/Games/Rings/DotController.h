#pragma once

#include <vector>

#include "app/Games/Rings/RingType.h"
#include "engine/scene/Behaviour.h"

namespace Games::Rings {

class RingController;

// One of the nine dots. Its rings are its child objects; the flags describe them as of the
// last CheckRing.
class DotController : public engine::Behaviour {
 public:
  bool hasBigRing = false;
  bool hasNormalRing = false;
  bool hasSmallRing = false;
  bool isSameColor = false;
  bool isFullRing = false;
  bool isEmptyRing = true;
  int dotIndex = 0;

  void CheckRing();
  // The rings on the dot now, in sibling order.
  std::vector<RingController*> Rings() const;
  // Whether a ring of that size was on the dot at the last CheckRing.
  bool HasRing(RingType type) const;
};

}  // namespace Games::Rings
