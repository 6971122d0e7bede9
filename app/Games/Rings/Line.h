#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Games::Rings {

// A matched line's marker: placed on the line's middle dot, turned about the view axis.
struct Line {
  engine::Vector2 Position;
  float Angle = 0;
  engine::Color Color;

  bool operator==(const Line&) const = default;
};

}  // namespace Games::Rings
