#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics/ContactBook.h"

namespace engine {

class Body2D;
class Collider2D;

struct ContactHooks2D {
  using ColliderType = Collider2D;
  using CollisionType = Collision2D;
  static constexpr ContactHook<Collider2D&> triggerHooks[] = {
      {&Behaviour::OnTriggerEnter2D, Behaviour::kTriggerEnter2D},
      {&Behaviour::OnTriggerStay2D, Behaviour::kTriggerStay2D},
      {&Behaviour::OnTriggerExit2D, Behaviour::kTriggerExit2D}};
  static constexpr ContactHook<const Collision2D&> collisionHooks[] = {
      {&Behaviour::OnCollisionEnter2D, Behaviour::kCollisionEnter2D},
      {&Behaviour::OnCollisionStay2D, Behaviour::kCollisionStay2D},
      {&Behaviour::OnCollisionExit2D, Behaviour::kCollisionExit2D}};
  static const char* HookName(ContactPhase phase, bool trigger);
  static const GameObject* BodyObject(const Collider2D& collider);
  static bool Simulated(const Collider2D& collider);
};

// The 2D simulation of one scene.
class PhysicsWorld2D {
 public:
  explicit PhysicsWorld2D(Vector2 gravity);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  b2World& Box2D() { return world_; }
  void Add(Body2D& body) { bodies_.push_back(&body); }
  void Remove(Body2D& body);
  bool IsEmpty() const { return bodies_.empty(); }

  // Follows the transforms and their scales, steps, writes the poses back, then runs the contact hooks.
  void Step(float dt);
  // Bodies take their transforms' poses and scales, as before a step.
  void SyncTransforms();
  Collider2D* OverlapPoint(Vector2 point);

 private:
  void FollowScales();
  std::vector<ContactBook<ContactHooks2D>::Touch> Touches();

  b2World world_;
  std::vector<Body2D*> bodies_;
  ContactBook<ContactHooks2D> contacts_;
};

}  // namespace engine
