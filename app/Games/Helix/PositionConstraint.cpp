/*
 * SetSource fills the list that LateUpdate averages.
 */
#include "app/Games/Helix/PositionConstraint.h"

namespace Games::Helix {

void PositionConstraint::SetSource(int index, Source source) {
  if (index < 0) return;
  // Index 2 on an empty list makes three entries; the first two have no transform and are skipped.
  if (static_cast<std::size_t>(index) >= sources_.size()) sources_.resize(index + 1);
  sources_[static_cast<std::size_t>(index)] = std::move(source);
}

void PositionConstraint::LateUpdate() {
  engine::Vector3 sum;
  float weights = 0;
  for (const Source& source : sources_) {
    if (!source.sourceTransform || source.weight <= 0) continue;
    sum += source.sourceTransform->Position() * source.weight;
    weights += source.weight;
  }
  // Without a usable source the object stays put, and nothing divides by zero.
  if (weights > 0) GetTransform().SetPosition(sum / weights);
}

}  // namespace Games::Helix
