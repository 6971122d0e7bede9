#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Whether a component is of a type, answered once per class of component and then looked up:
// dynamic_cast compares class names as strings on the way, too slow for lookups every frame.
class ComponentType {
 public:
  // A small number for the component's own class, the same for every component of that class.
  static std::size_t IndexOf(const Component& component) {
    return component.typeIndex_ != Component::kNoTypeIndex ? component.typeIndex_
                                                           : NumberClassOf(component);
  }

  template <typename T>
  static bool Is(const Component& component) {
    thread_local std::vector<signed char> known;  // by class index: -1 not asked yet
    const std::size_t index = IndexOf(component);
    if (index >= known.size()) known.resize(index + 1, -1);
    if (known[index] < 0) known[index] = dynamic_cast<const T*>(&component) != nullptr;
    return known[index] != 0;
  }

  template <typename T>
  static T* As(Component* component) {
    if (!component || !Is<T>(*component)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);
    }
  }

 private:
  static std::size_t NumberClassOf(const Component& component);
};

}  // namespace engine
