/*
 * Runs one scene's Bullet simulation and turns its contacts into behaviour hooks. In a step, the
 * registered bodies take up their transforms, Bullet advances once, the bodies take the results
 * back, and Touches gathers the contacts that ContactBook dispatches. The hooks come last, so they
 * see poses already written back.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/TriggerOverlap.h"

namespace engine {

class Body3D;
class Collider;

// Tells ContactBook which types, hooks and names 3D contacts use. Both tables run enter, stay,
// exit, the order in which HookName lists its names.
struct ContactHooks3D {
  using ColliderType = Collider;
  using CollisionType = Collision;
  static constexpr ContactHook<Collider&> triggerHooks[] = {
      {&Behaviour::OnTriggerEnter, Behaviour::kTriggerEnter},
      {&Behaviour::OnTriggerStay, Behaviour::kTriggerStay},
      {&Behaviour::OnTriggerExit, Behaviour::kTriggerExit}};
  static constexpr ContactHook<const Collision&> collisionHooks[] = {
      {&Behaviour::OnCollisionEnter, Behaviour::kCollisionEnter},
      {&Behaviour::OnCollisionStay, Behaviour::kCollisionStay},
      {&Behaviour::OnCollisionExit, Behaviour::kCollisionExit}};
  static const char* HookName(ContactPhase phase, bool trigger);
  static const GameObject* BodyObject(const Collider& collider);
  static bool Simulated(const Collider& collider);
};

// The 3D simulation of one scene.
class PhysicsWorld3D {
 public:
  PhysicsWorld3D();
  ~PhysicsWorld3D();
  PhysicsWorld3D(const PhysicsWorld3D&) = delete;
  PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

  // A collision object put in here needs its Body3D as user pointer: the pair filter and Touches
  // cast it unchecked.
  btDiscreteDynamicsWorld& Bullet() { return *world_; }
  // Keeps only the address, so a body must be removed before it dies.
  void Add(Body3D& body) { bodies_.push_back(&body); }
  void Remove(Body3D& body);
  bool IsEmpty() const { return bodies_.empty(); }
  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);

  // Follows the transforms, steps, writes the poses back, then runs the contact hooks.
  void Step(float dt);

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };
  std::vector<ContactBook<ContactHooks3D>::Touch> Touches();
  static btDefaultCollisionConstructionInfo Pools();

  // Bullet's world holds plain pointers to the members above it, so they are declared first and
  // destroyed after it.
  PairFilter pairFilter_;
  btDefaultCollisionConfiguration configuration_{Pools()};
  std::vector<std::unique_ptr<TriggerOverlap::CreateFunc>> overlaps_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Body3D*> bodies_;
  ContactBook<ContactHooks3D> contacts_;
};

}  // namespace engine
