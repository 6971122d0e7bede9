/*
 * Scales a part up and down in a routine, refitting its colliders at each step so that they follow
 * the visible size. Pulse awaits one Resize leg to maxScale and one back to the scale found at
 * Start.
 */
#include "app/Games/Wave/WaveResizer.h"

#include <cmath>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Games::Wave {

void WaveResizer::Start() {
  minScale = GetTransform().LocalScale();
  if (repeat) StartRoutine(Pulse());
}

engine::Routine WaveResizer::Pulse() {
  // Read only between round trips, so clearing repeat lets the current pair of legs finish.
  while (repeat) {
    co_await Resize(minScale, maxScale);
    co_await Resize(maxScale, minScale);
  }
}

engine::Routine WaveResizer::Resize(engine::Vector3 from, engine::Vector3 to) {
  // The share of a leg covered per second: duration 1.2 at speed 1 gives about 0.83, a leg of 1.2
  // s.
  const float rate = (1 / duration) * speed;
  // A leg lasts at least one frame, so that a zero duration cannot spin within one.
  const bool instant = !std::isfinite(rate);
  float i = 0;
  do {
    i = instant ? 1 : i + engine::Time::DeltaTime() * rate;
    GetTransform().SetLocalScale(engine::Vector3::Lerp(from, to, i));
    RefitColliders();
    co_await engine::NextFrame{};
  } while (i < 1);
}

void WaveResizer::RefitColliders() {
  for (auto* circle : GetGameObject().GetComponents<engine::CircleCollider2D>()) {
    circle->SetRadius(circle->Radius());
  }
  for (auto* box : GetGameObject().GetComponents<engine::BoxCollider2D>()) {
    box->SetSize(box->Size());
  }
}

}  // namespace Games::Wave
