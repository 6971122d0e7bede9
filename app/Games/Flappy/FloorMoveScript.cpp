/*
 * Moves the floor left by one unit per second and restarts it from local x 0 once it has passed
 * kWrapAt.
 */
#include "app/Games/Flappy/FloorMoveScript.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Games::Flappy {

void FloorMoveScript::Update() {
  engine::Transform& transform = GetTransform();
  engine::Vector3 local = transform.LocalPosition();
  if (local.x < kWrapAt) local.x = 0;
  local.x -= engine::Time::DeltaTime();
  transform.SetLocalPosition(local);
}

}  // namespace Games::Flappy
