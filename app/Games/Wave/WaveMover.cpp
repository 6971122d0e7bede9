/*
 * Swings a part along one axis around the place it had at Start.
 */
#include "app/Games/Wave/WaveMover.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Games::Wave {

void WaveMover::Start() {
  startPos = GetTransform().LocalPosition();
}

void WaveMover::FixedUpdate() {
  engine::Vector3 position = GetTransform().LocalPosition();
  // Runs from -delta to delta; a negative delta mirrors the motion, letting two parts move
  // oppositely.
  const float offset = delta * std::sin(engine::Time::GameTime() * speed);
  if (upDown) {
    position.y = startPos.y + offset;
  } else {
    position.x = startPos.x + offset;
  }
  GetTransform().SetLocalPosition(position);
}

}  // namespace Games::Wave
