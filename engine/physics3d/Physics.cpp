/*
 * Forwards gravity calls to the physics world of the given scene, or of the one new objects go to.
 * WorldOf makes a missing world, so even a read can create one.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/scene/World.h"

namespace engine {

Vector3 Physics::Gravity() {
  return Gravity(World::Current().SceneForNewObjects());
}

void Physics::SetGravity(Vector3 gravity) {
  SetGravity(World::Current().SceneForNewObjects(), gravity);
}

Vector3 Physics::Gravity(Scene& scene) {
  return Physics3DSystem::Current().WorldOf(scene).Gravity();
}

void Physics::SetGravity(Scene& scene, Vector3 gravity) {
  Physics3DSystem::Current().WorldOf(scene).SetGravity(gravity);
}

}  // namespace engine
