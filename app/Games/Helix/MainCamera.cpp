/*
 * Places the camera in LateUpdate from the ball's height while following is on; GoUp turns that
 * off and starts a routine that moves it instead.
 */
#include "app/Games/Helix/MainCamera.h"

#include <algorithm>

#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Games::Helix {

namespace {

constexpr float kDistance = -50;
constexpr float kLiftSpeed = 15;

}  // namespace

void MainCamera::LateUpdate() {
  if (!isFolloving || !ball) return;
  engine::Transform& camera = GetTransform();
  // With Yoffset 5 and the camera at 20, a ball at 18 gives min(18, 15) = 15 and the camera stays;
  // a ball at 12 brings it to 17.
  const float y = std::min(ball->GetTransform().Position().y, camera.Position().y - Yoffset);
  camera.SetPosition({0, y + Yoffset, kDistance});
}

void MainCamera::GoUp() {
  isFolloving = false;
  StartRoutine(Lift());
}

engine::Routine MainCamera::Lift() {
  co_await engine::NextFrame{};
  GetTransform().Translate({0, kLiftSpeed * engine::Time::DeltaTime(), 0}, engine::Space::World);
}

}  // namespace Games::Helix
