#pragma once

#include <cstdint>

namespace engine {

// Counts the changes that can move, resize, show or hide a UI element: UI setters, the
// hierarchy, activation, components coming and going, the screen. Changes to objects away from
// the UI, and moves that no layout or canvas depends on, are not counted. The UI redoes its
// layout, rectangles and draw list only when the count has moved since it last did.
class UiRevision {
 public:
  static std::uint64_t Current() { return value_; }
  static void Bump() { ++value_; }
  // Changes to what sits where: components attached or destroyed, parents, sibling order. Found
  // components are looked up again only after one of these.
  static std::uint64_t Structure() { return structure_; }
  static void BumpStructure() {
    ++structure_;
    ++value_;
  }

 private:
  static inline std::uint64_t value_ = 1;
  static inline std::uint64_t structure_ = 1;
};

}  // namespace engine
