/*
 * Multiplies each frame's turn onto the right of the rotation, so it follows the object's own axis
 * and keeps any tilt.
 */
#include "app/Games/Helix/Rotateflipflop.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Games::Helix {

void Rotateflipflop::Update() {
  engine::Transform& transform = GetTransform();
  transform.SetRotation(transform.Rotation() *
                        engine::Quaternion::Euler(0, 90 * engine::Time::DeltaTime(), 0));
}

}  // namespace Games::Helix
