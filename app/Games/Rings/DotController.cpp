/*
 * Reads the rings on a dot from its child objects and sums them up in flags. The flags do not
 * follow later changes, so CheckRing must run again after rings are added or removed.
 */
#include "app/Games/Rings/DotController.h"

#include <algorithm>

#include "app/Games/Rings/RingController.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

std::vector<RingController*> DotController::Rings() const {
  std::vector<RingController*> rings;
  for (const engine::Transform* child : GetTransform().Children()) {
    // Children without a RingController are skipped, so other objects may hang on the dot.
    if (auto* ring = child->GetGameObject().GetComponent<RingController>()) rings.push_back(ring);
  }
  return rings;
}

bool DotController::HasRing(RingType type) const {
  switch (type) {
    case RingType::BIG_RING:
      return hasBigRing;
    case RingType::NORMAL_RING:
      return hasNormalRing;
    case RingType::SMALL_RING:
      return hasSmallRing;
  }
  return false;
}

void DotController::CheckRing() {
  hasBigRing = hasNormalRing = hasSmallRing = false;
  isSameColor = isFullRing = isEmptyRing = false;
  const auto rings = Rings();
  if (rings.empty()) {
    isEmptyRing = true;
    return;
  }
  for (const RingController* ring : rings) {
    hasBigRing |= ring->ringType == RingType::BIG_RING;
    hasNormalRing |= ring->ringType == RingType::NORMAL_RING;
    hasSmallRing |= ring->ringType == RingType::SMALL_RING;
  }
  // With one or two rings the colour flag stays false, even if they match; only a dot with three
  // or more is compared.
  if (rings.size() < 3) return;
  isFullRing = true;
  isSameColor = std::all_of(rings.begin(), rings.end(), [&](const RingController* ring) {
    return ring->colorIndex == rings.front()->colorIndex;
  });
}

}  // namespace Games::Rings
