#include "app/Games/Jelly/JPlayerScale.h"

#include <algorithm>
#include <string>

#include "app/Games/Jelly/JellyTags.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Games::Jelly {

// Done on waking rather than on the first frame, so that a jelly made while reshaping is off
// is still found as the player and keeps the shape it was made with.
void JPlayerScale::Awake() {
  GetGameObject().SetTag(std::string(JellyTags::kPlayer));
  startScale = GetTransform().LocalScale();
  endScale = {startScale.y, startScale.x, startScale.z};
  tempScale = startScale;
}

void JPlayerScale::Update() {
  TrackTouches();
  const float step = computerSpeed * engine::Time::DeltaTime();
  if (engine::Input::GetKey(engine::KeyCode::W)) Stretch(-step);
  if (engine::Input::GetKey(engine::KeyCode::S)) Stretch(step);
  tempScale.x = std::clamp(tempScale.x, endScale.x, startScale.x);
  tempScale.y = std::clamp(tempScale.y, startScale.y, endScale.y);
  GetTransform().SetLocalScale({tempScale.x, tempScale.y, startScale.z});
}

void JPlayerScale::TrackTouches() {
  for (const engine::Touch& touch : engine::Input::State().Touches()) {
    const bool tracked = touching && storedTouch && storedTouch->fingerId == touch.fingerId;
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        if (!touching) {
          storedTouch = touch;
          touching = true;
        }
        break;
      case engine::TouchPhase::Moved:
        if (!tracked) break;
        // Positive when the finger moves down, which flattens the jelly.
        Stretch(speed * (storedTouch->position.y - touch.position.y) * engine::Time::DeltaTime());
        storedTouch = touch;
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        if (!tracked) break;
        storedTouch.reset();
        touching = false;
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }
}

// Wider and flatter for a positive amount, narrower and taller for a negative one.
void JPlayerScale::Stretch(float amount) {
  tempScale.x += amount;
  tempScale.y -= amount;
}

}  // namespace Games::Jelly
