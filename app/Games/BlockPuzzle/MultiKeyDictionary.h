#pragma once

#include <map>

namespace Games::BlockPuzzle {

// A dictionary of dictionaries: a value under two keys, such as a board cell under its row and
// column.
template <typename K1, typename K2, typename V>
class MultiKeyDictionary {
 public:
  // The inner dictionary of key, made empty on first use.
  std::map<K2, V>& operator[](const K1& key) { return entries_[key]; }

  bool ContainsKey(const K1& key1, const K2& key2) const {
    const auto inner = entries_.find(key1);
    return inner != entries_.end() && inner->second.contains(key2);
  }

  const std::map<K1, std::map<K2, V>>& Entries() const { return entries_; }

 private:
  std::map<K1, std::map<K2, V>> entries_;
};

}  // namespace Games::BlockPuzzle
