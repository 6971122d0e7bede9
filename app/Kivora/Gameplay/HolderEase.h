#pragma once

#include <optional>
#include <string_view>

namespace Kivora::Gameplay {

// The curves a holder's turn can follow.
enum class HolderEase : int { Out = 0, SmoothStep = 1, SmootherStep = 2, Linear = 3, Random = 4 };

// A style by its exact name, or by the decimal number of one of the five; nothing otherwise.
std::optional<HolderEase> ParseHolderEase(std::string_view text);
// Out, SmoothStep or SmootherStep, drawn uniformly.
HolderEase RandomHolderEase();

}  // namespace Kivora::Gameplay
