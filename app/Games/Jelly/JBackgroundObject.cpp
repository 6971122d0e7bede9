/*
 * Moves a background object up or down at a random speed and turns it round at random intervals,
 * as each Flip draws a new speed and books the next Flip.
 */
#include "app/Games/Jelly/JBackgroundObject.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Games::Jelly {

void JBackgroundObject::Start() {
  // The draw is 0 or 1, so both directions are equally likely.
  upwardMovement = engine::Random::Range(0, 2) == 0;
  Draw();
}

void JBackgroundObject::Update() {
  const float step = movementSpeed * engine::Time::DeltaTime();
  GetTransform().Translate({0, upwardMovement ? step : -step, 0}, engine::Space::World);
}

void JBackgroundObject::Flip() {
  upwardMovement = !upwardMovement;
  Draw();
}

void JBackgroundObject::Draw() {
  movementSpeed = engine::Random::Range(0.05f, 0.8f);
  invokeTime = engine::Random::Range(2.0f, 10.0f);
  Invoke(&JBackgroundObject::Flip, invokeTime);
}

}  // namespace Games::Jelly
