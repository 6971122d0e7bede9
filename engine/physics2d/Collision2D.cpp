/*
 * Reaches the object through the weak collider reference, which must still be alive.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

GameObject& Collision2D::GetGameObject() const {
  return collider->GetGameObject();
}

}  // namespace engine
