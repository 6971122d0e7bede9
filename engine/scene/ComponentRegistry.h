#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ComponentType.h"

namespace engine {

// Live components by type, kept up to date as components come and go, so that finding the ones
// of a type does not walk the world. A type is indexed from its first lookup on; members are in
// no particular order.
class ComponentRegistry {
 public:
  using Matcher = bool (*)(const Component&);
  using ComponentVisitor = std::function<void(Component&)>;

  // The slot of type T, the same in every engine.
  template <typename T>
  static std::size_t SlotOf() {
    static const std::size_t slot = nextSlot_++;
    return slot;
  }
  template <typename T>
  static bool Matches(const Component& component) {
    return ComponentType::Is<T>(component);
  }

  // The members of the type in this slot. The first lookup collects them from every component
  // there is, which forEachComponent visits.
  const std::vector<Component*>& Members(
      std::size_t slot, Matcher matches,
      const std::function<void(const ComponentVisitor&)>& forEachComponent);
  void Add(Component& component);
  void Remove(const Component& component);

 private:
  struct Index {
    Matcher matches;
    std::vector<Component*> members;
  };
  std::vector<std::unique_ptr<Index>> indexes_;  // by slot; null for types not looked up yet
  static std::atomic<std::size_t> nextSlot_;
};

}  // namespace engine
