/*
 * A key with its value; a default-constructed pair value-initializes both, so numbers start at
 * zero.
 */
#pragma once

#include <utility>

namespace Support::Extensions {

template <typename TKey, typename TValue>
struct KeyValue {
  TKey Key{};
  TValue Value{};

  KeyValue() = default;
  KeyValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
};

}  // namespace Support::Extensions
