/*
 * Turns the part in proportion to frame time, so its speed does not depend on frame rate.
 */
#include "app/Games/Wave/WaveRotator.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Games::Wave {

void WaveRotator::Update() {
  GetTransform().Rotate({0, 0, rotation * engine::Time::DeltaTime()}, engine::Space::Self);
}

}  // namespace Games::Wave
