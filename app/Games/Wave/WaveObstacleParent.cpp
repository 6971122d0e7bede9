/*
 * Checks once a second whether the player is more than kLeftBehind above this group, and then
 * destroys it.
 */
#include "app/Games/Wave/WaveObstacleParent.h"

#include "app/Games/Wave/WaveNames.h"

namespace Games::Wave {

namespace {

constexpr float kLeftBehind = 50;

}  // namespace

void WaveObstacleParent::Start() {
  // Found by name, as the group's template carries no link to the player.
  player = engine::GameObject::Find(WaveNames::kPlayer);
  InvokeRepeating(&WaveObstacleParent::RemoveWhenLeftBehind, 1, 1);
}

void WaveObstacleParent::RemoveWhenLeftBehind() {
  if (!player) return;
  if (player->GetTransform().Position().y - GetTransform().Position().y > kLeftBehind) {
    engine::Destroy(&GetGameObject());
  }
}

}  // namespace Games::Wave
