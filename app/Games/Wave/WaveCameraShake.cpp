/*
 * Throws the camera to a new random offset each frame until duration has passed.
 */
#include "app/Games/Wave/WaveCameraShake.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Games::Wave {

engine::Routine WaveCameraShake::Shake() {
  engine::Transform& transform = GetTransform();
  const engine::Vector3 original = transform.LocalPosition();
  float elapsed = 0;
  while (elapsed < duration) {
    const float x = engine::Random::Range(-1.0f, 1.0f) * magnitude;
    const float y = engine::Random::Range(-1.0f, 1.0f) * magnitude;
    // Each offset starts from original, not from the last position, so the jolts do not add up.
    transform.SetLocalPosition(original + engine::Vector3{x, y, 0});
    elapsed += engine::Time::DeltaTime();
    co_await engine::NextFrame{};
  }
  transform.SetLocalPosition(original);
}

}  // namespace Games::Wave
