/*
 * Reaches the object through collider, which must therefore be set.
 */
#include "engine/physics3d/Collision.h"

#include "engine/physics3d/Collider.h"

namespace engine {

GameObject& Collision::GetGameObject() const {
  return collider->GetGameObject();
}

}  // namespace engine
