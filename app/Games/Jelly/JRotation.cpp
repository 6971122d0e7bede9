/*
 * Scaling the turn by frame time gives one full turn in 2.4 seconds at any frame rate.
 */
#include "app/Games/Jelly/JRotation.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Games::Jelly {

void JRotation::Update() {
  GetTransform().Rotate(engine::Vector3::Up(), kDegreesPerSecond * engine::Time::DeltaTime());
}

}  // namespace Games::Jelly
