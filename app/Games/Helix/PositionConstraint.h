#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Games::Helix {

// Keeps its object at the weighted mean position of its sources, after they have moved.
class PositionConstraint : public engine::Behaviour {
 public:
  struct Source {
    engine::Ref<engine::Transform> sourceTransform;
    float weight = 1;
  };

  // Grows the source list when index is past its end.
  void SetSource(int index, Source source);
  const std::vector<Source>& Sources() const { return sources_; }

  void LateUpdate() override;

 private:
  std::vector<Source> sources_;
};

}  // namespace Games::Helix
