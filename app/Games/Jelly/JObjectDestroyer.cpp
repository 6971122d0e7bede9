#include "app/Games/Jelly/JObjectDestroyer.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

// A part of a drifting group takes the whole group with it, body and all.
void JObjectDestroyer::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.AttachedRigidbody();
  engine::Destroy(body ? &body->GetGameObject() : &other.GetGameObject());
}

}  // namespace Games::Jelly
