#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// Carries an obstacle group (or a token) towards the jelly: one push, then a free drift.
class JObstacleHolder : public engine::Behaviour {
 public:
  float speed = 0;

  // Pushes once more, as when a revived game sets the stopped holders going again.
  void Push();
  void Stop();

  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Rigidbody> body_;
};

}  // namespace Games::Jelly
