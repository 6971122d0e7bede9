/*
 * Reads a holder's turning curve from text and draws a random one. Names are tried first, with
 * exact case, then a whole decimal number in the enum's range.
 */
#include "app/Kivora/Gameplay/HolderEase.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/core/Random.h"

namespace Kivora::Gameplay {

std::optional<HolderEase> ParseHolderEase(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, HolderEase>, 5> kNames{{
      {"Out", HolderEase::Out},
      {"SmoothStep", HolderEase::SmoothStep},
      {"SmootherStep", HolderEase::SmootherStep},
      {"Linear", HolderEase::Linear},
      {"Random", HolderEase::Random},
  }};
  for (const auto& [name, ease] : kNames) {
    if (name == text) return ease;
  }
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: "3" gives Linear, while "3x", "1.5" and an empty text
  // give nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (number < 0 || number > static_cast<int>(HolderEase::Random)) return std::nullopt;
  return static_cast<HolderEase>(number);
}

// The upper bound is left out, so the draw is 0, 1 or 2 and never Linear or Random.
HolderEase RandomHolderEase() { return static_cast<HolderEase>(engine::Random::Range(0, 3)); }

}  // namespace Kivora::Gameplay
