#include "app/Games/Jelly/JObstacleHolder.h"

#include <string>

#include "app/Games/Jelly/JellyTags.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

void JObstacleHolder::Awake() {
  GetGameObject().SetTag(std::string(JellyTags::kObstacleHolder));
  body_ = GetComponent<engine::Rigidbody>();
}

void JObstacleHolder::Start() {
  Push();
}

void JObstacleHolder::Push() {
  if (body_) body_->AddForce(GetTransform().Forward() * -speed, engine::ForceMode::Force);
}

// A body put to sleep loses its speed, so a later push starts afresh.
void JObstacleHolder::Stop() {
  if (body_) body_->Sleep();
}

}  // namespace Games::Jelly
