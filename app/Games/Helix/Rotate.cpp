/*
 * Reads the angles once in Start, then adds to its own copy and writes that back each frame.
 */
#include "app/Games/Helix/Rotate.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Games::Helix {

void Rotate::Start() {
  angles_ = GetTransform().EulerAngles();
}

void Rotate::Update() {
  angles_.y += 100 * engine::Time::DeltaTime();
  GetTransform().SetEulerAngles(angles_);
}

}  // namespace Games::Helix
