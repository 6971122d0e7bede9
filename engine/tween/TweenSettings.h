#pragma once

#include <string>
#include <variant>

namespace engine {

// What a tween does after each pass: start again, play backwards, or go on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

// The clock a tween follows: game time (stops at time scale 0), real time, or the fixed step.
enum class UpdateType { Normal, Unscaled, Fixed };

// Tweens are found again by an id, a number or a text; none by default.
using TweenId = std::variant<std::monostate, int, std::string>;

}  // namespace engine
