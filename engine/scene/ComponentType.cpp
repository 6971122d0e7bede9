/*
 * Numbers component classes process-wide in the order they are first seen.
 */
#include "engine/scene/ComponentType.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

std::size_t ComponentType::NumberClassOf(const Component& component) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::size_t> indexes;
  const std::scoped_lock lock(mutex);
  // The size is read before insertion: the first class gets 0, the next 1.
  const auto [entry, added] = indexes.try_emplace(typeid(component), indexes.size());
  component.typeIndex_ = entry->second;
  return entry->second;
}

}  // namespace engine
