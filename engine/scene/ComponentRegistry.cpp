/*
 * Keeps a member list for each type that has been looked up. Members builds it on first use, then
 * Add and Remove keep it current.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

namespace engine {

std::atomic<std::size_t> ComponentRegistry::nextSlot_ = 0;

const std::vector<Component*>& ComponentRegistry::Members(
    std::size_t slot, Matcher matches,
    const std::function<void(const ComponentVisitor&)>& forEachComponent) {
  if (slot >= indexes_.size()) indexes_.resize(slot + 1);
  if (!indexes_[slot]) {
    // Stored in its slot only when complete, so a throw during the visit leaves the slot null and
    // the next lookup starts over.
    auto index = std::make_unique<Index>(Index{matches, {}});
    forEachComponent([&](Component& component) {
      if (matches(component)) index->members.push_back(&component);
    });
    indexes_[slot] = std::move(index);
  }
  return indexes_[slot]->members;
}

void ComponentRegistry::Add(Component& component) {
  for (const auto& index : indexes_) {
    if (index && index->matches(component)) index->members.push_back(&component);
  }
}

void ComponentRegistry::Remove(const Component& component) {
  for (const auto& index : indexes_) {
    // The match may need dynamic_cast, so call Remove before the component's destructor begins.
    if (!index || !index->matches(component)) continue;
    auto& members = index->members;
    if (const auto it = std::find(members.begin(), members.end(), &component);
        it != members.end()) {
      *it = members.back();
      members.pop_back();
    }
  }
}

}  // namespace engine
