/*
 * Eases the camera towards a point above the player, with velocity_ carrying the motion from step
 * to step.
 */
#include "app/Games/Wave/WaveCameraController.h"

#include "engine/time/Time.h"

namespace Games::Wave {

void WaveCameraController::FixedUpdate() {
  if (!player) return;
  engine::Vector3 target = player->GetTransform().TransformPoint({0, yOffset, -10});
  // Ignores the ball's sideways swing.
  target.x = 0;
  engine::Transform& transform = GetTransform();
  transform.SetPosition(engine::Vector3::SmoothDamp(transform.Position(), target, velocity_,
                                                    smoothTime, engine::Time::DeltaTime()));
}

}  // namespace Games::Wave
