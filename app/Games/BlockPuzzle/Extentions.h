#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Games::BlockPuzzle {

// Small helpers for shapes, the board and saved games.
class Extentions {
 public:
  // The decimal integer that s holds, or defaultResult when s is not one.
  static int TryParseInt(std::string_view s, int defaultResult);

  // Fisher-Yates, in place, with a generator of its own seeded from the engine's.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    engine::RandomGenerator random(engine::Random::Generator().NextUInt());
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
      const int k = random.Range(0, n);
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
  }
};

}  // namespace Games::BlockPuzzle
