#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics3d/ColliderShape.h"

namespace engine {

class Collider;
class PhysicsWorld3D;
class Rigidbody;
class Transform;

// Trigger: placed where its transform is, like a static body, and only reporting overlaps.
enum class BodyKind3D { Static, Kinematic, Dynamic, Trigger };

// A Bullet body made of its colliders' shapes, following its transform and writing its
// simulated pose back to it. Its colliders are all solid or all triggers; a body of triggers
// reports overlaps and pushes nothing, whatever its kind.
class Body3D {
 public:
  // rigidbody: null for the own body of a static collider or a trigger.
  Body3D(PhysicsWorld3D& world, Transform& transform, Rigidbody* rigidbody, BodyKind3D kind);
  ~Body3D();
  Body3D(const Body3D&) = delete;
  Body3D& operator=(const Body3D&) = delete;

  btRigidBody& Bullet() { return *body_; }
  const btRigidBody& Bullet() const { return *body_; }
  BodyKind3D Kind() const { return kind_; }
  bool IsTrigger() const { return kind_ == BodyKind3D::Trigger || triggers_; }
  bool IsEmpty() const { return parts_.empty(); }
  bool IsSimulated() const { return simulated_; }
  btVector3 VelocityBeforeStep() const { return velocityBeforeStep_; }

  // False, with an error logged, when the collider's shape cannot be made or carried.
  bool Add(Collider& collider);
  void Remove(Collider& collider);
  std::vector<Collider*> Colliders() const;
  // The collider of a shape index Bullet reports.
  Collider* PartAt(int index) const;
  void SetKind(BodyKind3D kind);
  void SetMass(float mass);
  // Outside the simulation while disabled; the state is kept.
  void SetSimulated(bool simulated);
  void UseWorldGravity(bool use);
  // The rigidbody this body moves with; null for a collider standing on its own.
  const Rigidbody* Owner() const { return rigidbody_; }

  // Before a step: a collider scaled since its shape was made gets a new shape, one moved
  // within the body is put where it is now; a moved transform teleports the body; a kinematic
  // one is carried there over the step, so that it pushes.
  void FollowTransform();
  void AfterStep();
  void Teleport();

 private:
  // A transform between a collider's and the body's, as it was when the collider was placed.
  struct Link {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  struct Part {
    Collider* collider;
    ColliderShape shape;
    Vector3 scale;  // the lossy scale the shape was made at
    btTransform pose;
    std::vector<Link> links;  // from the collider's transform up to the body's
  };
  void FollowParts();
  bool Unmoved(const Part& part) const;
  void Place(Part& part) const;
  void Reach();
  void Rebuild();
  btCollisionShape* Assemble();
  void Weigh();
  void Remember();

  PhysicsWorld3D& world_;
  Transform& transform_;
  Rigidbody* rigidbody_;
  BodyKind3D kind_;
  bool triggers_ = false;  // its colliders are triggers
  float mass_ = 1;
  bool simulated_ = true;
  bool inWorld_ = false;
  std::vector<Part> parts_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btEmptyShape> empty_;
  std::unique_ptr<btRigidBody> body_;
  Vector3 position_;
  Quaternion rotation_;
  Vector3 scale_;
  btVector3 velocityBeforeStep_{0, 0, 0};
  bool reached_ = false;  // reachLow_ and reachHigh_ hold the bounds the broad phase has
  btVector3 reachLow_, reachHigh_;
};

}  // namespace engine
