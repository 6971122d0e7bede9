/*
 * Shakes the camera by placing it each frame at a random offset from the local position stored in
 * Start, until a countdown ends.
 */
#include "app/Games/Rings/CameraController.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Games::Rings {

void CameraController::Start() {
  originalPos = GetTransform().LocalPosition();
}

void CameraController::ShakeCamera() {
  currentShakeDuration = shakeDuration;
}

void CameraController::Update() {
  if (currentShakeDuration > 0) {
    GetTransform().SetLocalPosition(originalPos + engine::Random::InsideUnitSphere() * shakeAmount);
    // With the defaults, 0.1 used up at 0.3 a second lasts about 0.33 seconds.
    currentShakeDuration -= engine::Time::DeltaTime() * decreaseFactor;
  } else {
    currentShakeDuration = 0;
    GetTransform().SetLocalPosition(originalPos);
  }
}

}  // namespace Games::Rings
