/*
 * Follows the player along x only, half a unit ahead, at height 0 and the camera's starting depth;
 * without a player it stays put.
 */
#include "app/Games/Flappy/CameraFollow.h"

namespace Games::Flappy {

namespace {

constexpr float kLead = 0.5f;

}  // namespace

void CameraFollow::Start() {
  cameraZ = GetTransform().Position().z;
}

void CameraFollow::Update() {
  if (!Player) return;
  GetTransform().SetPosition({Player->Position().x + kLead, 0, cameraZ});
}

}  // namespace Games::Flappy
