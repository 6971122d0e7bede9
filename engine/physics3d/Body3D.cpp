#include "engine/physics3d/Body3D.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

btVector3 ToBullet(Vector3 v) {
  return {v.x, v.y, v.z};
}
btQuaternion ToBullet(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
Quaternion FromBullet(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

btTransform PoseOf(const Transform& transform) {
  return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

struct Filter {
  int group, mask;
};

Filter FilterOf(BodyKind3D kind, bool ownedByRigidbody, bool trigger) {
  using Proxy = btBroadphaseProxy;
  const int all = Proxy::AllFilter;
  if (trigger && ownedByRigidbody) return {Proxy::DefaultFilter, all};
  if (trigger) return {Proxy::SensorTrigger, all ^ Proxy::StaticFilter ^ Proxy::SensorTrigger};
  switch (kind) {
    case BodyKind3D::Kinematic:
      return {Proxy::KinematicFilter, all ^ Proxy::StaticFilter};
    case BodyKind3D::Static:
      return {Proxy::StaticFilter,
              all ^ Proxy::StaticFilter ^ Proxy::KinematicFilter ^ Proxy::SensorTrigger};
    default:
      return {Proxy::DefaultFilter, all};
  }
}

}  // namespace

Body3D::Body3D(PhysicsWorld3D& world, Transform& transform, Rigidbody* rigidbody, BodyKind3D kind)
    : world_(world),
      transform_(transform),
      rigidbody_(rigidbody),
      kind_(kind),
      empty_(std::make_unique<btEmptyShape>()),
      scale_(transform.LossyScale()) {
  body_ = std::make_unique<btRigidBody>(0, nullptr, empty_.get());
  body_->setUserPointer(this);
  body_->setWorldTransform(PoseOf(transform));
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  Remember();
  Rebuild();
  world.Add(*this);
}

Body3D::~Body3D() {
  if (inWorld_) world_.Bullet().removeRigidBody(body_.get());
  world_.Remove(*this);
}

void Body3D::Remember() {
  position_ = transform_.Position();
  rotation_ = transform_.Rotation();
}

// Where the part's shape sits in the body, and the transforms that put it there.
void Body3D::Place(Part& part) const {
  const Transform& own = part.collider->GetTransform();
  const Vector3 center = own.TransformPoint(part.collider->ShapeCenter());
  const Quaternion inverse = Quaternion::Inverse(transform_.Rotation());
  part.pose = btTransform(ToBullet(inverse * own.Rotation()),
                          ToBullet(inverse * (center - transform_.Position())));
  part.links.clear();
  for (const Transform* at = &own; at && at != &transform_; at = at->GetParent())
    part.links.push_back({at, at->LocalPosition(), at->LocalRotation(), at->LocalScale()});
}

// With the body's own scale unchanged, a part is where it was placed while every transform
// between it and the body is.
bool Body3D::Unmoved(const Part& part) const {
  const Transform* at = &part.collider->GetTransform();
  for (const Link& link : part.links) {
    if (at != link.transform || at->LocalPosition() != link.position ||
        at->LocalRotation() != link.rotation || at->LocalScale() != link.scale)
      return false;
    at = at->GetParent();
  }
  return at == &transform_;
}

bool Body3D::Add(Collider& collider) {
  if (collider.IsConcave() && kind_ == BodyKind3D::Dynamic && !collider.IsTrigger()) {
    Log::Error("{}: a mesh collider cannot move with a dynamic rigidbody; make it kinematic",
               collider.GetName());
    return false;
  }
  const Vector3 scale = collider.GetTransform().LossyScale();
  ColliderShape shape = collider.MakeShape(scale);
  if (!shape.shape) return false;
  parts_.push_back({&collider, std::move(shape), scale, btTransform::getIdentity(), {}});
  Rebuild();
  return true;
}

void Body3D::Remove(Collider& collider) {
  if (std::erase_if(parts_, [&](const Part& part) { return part.collider == &collider; }))
    Rebuild();
}

std::vector<Collider*> Body3D::Colliders() const {
  std::vector<Collider*> colliders;
  for (const Part& part : parts_) colliders.push_back(part.collider);
  return colliders;
}

Collider* Body3D::PartAt(int index) const {
  if (parts_.empty()) return nullptr;
  if (!compound_ || index < 0 || index >= static_cast<int>(parts_.size()))
    return parts_.front().collider;
  return parts_[index].collider;
}

void Body3D::SetKind(BodyKind3D kind) {
  kind_ = kind;
  Rebuild();
}

void Body3D::SetMass(float mass) {
  mass_ = mass;
  Rebuild();
}

void Body3D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (simulated) Teleport();
  Rebuild();
}

void Body3D::UseWorldGravity(bool use) {
  const int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  body_->setFlags(use ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(use ? world_.Bullet().getGravity() : btVector3(0, 0, 0));
}

// Bullet caches shapes and pairs per body, so a changed body leaves the world and comes back.
void Body3D::Rebuild() {
  btDiscreteDynamicsWorld& bullet = world_.Bullet();
  if (inWorld_) bullet.removeRigidBody(body_.get());
  inWorld_ = false;
  body_->setCollisionShape(Assemble());
  Weigh();
  // A trigger body placed where its transform is gets no velocity from Bullet.
  const bool placed = kind_ == BodyKind3D::Static || kind_ == BodyKind3D::Trigger;
  int flags = body_->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (placed) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (kind_ == BodyKind3D::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body_->setCollisionFlags(flags);
  // A static body sleeps: the step leaves its bounds alone, and a move gives it new ones (Reach).
  body_->forceActivationState(kind_ == BodyKind3D::Dynamic  ? ACTIVE_TAG
                              : kind_ == BodyKind3D::Static ? ISLAND_SLEEPING
                                                            : DISABLE_DEACTIVATION);
  // A placed body without colliders is nothing to Bullet; a moving one still moves.
  if (!simulated_ || (placed && parts_.empty())) return;
  const Filter filter = FilterOf(kind_, rigidbody_ != nullptr, IsTrigger());
  bullet.addRigidBody(body_.get(), filter.group, filter.mask);
  inWorld_ = true;
  reached_ = false;
}

// The body's shape: its one part's own when that sits at the body's origin, else a compound.
btCollisionShape* Body3D::Assemble() {
  compound_.reset();
  for (Part& part : parts_) Place(part);
  triggers_ = !parts_.empty() && parts_.front().collider->IsTrigger();
  if (parts_.empty()) return empty_.get();
  if (parts_.size() == 1 && parts_[0].pose == btTransform::getIdentity())
    return parts_[0].shape.shape.get();
  compound_ = std::make_unique<btCompoundShape>();
  for (const Part& part : parts_) compound_->addChildShape(part.pose, part.shape.shape.get());
  return compound_.get();
}

// Mass, inertia and continuous collision from the solid parts; triggers weigh nothing, so a
// body of triggers turns as if it had no colliders.
void Body3D::Weigh() {
  btCollisionShape& shape = *body_->getCollisionShape();
  const bool dynamic = kind_ == BodyKind3D::Dynamic;
  const bool solid = dynamic && !parts_.empty() && !triggers_;
  btVector3 inertia(0, 0, 0);
  if (solid) shape.calculateLocalInertia(mass_, inertia);
  body_->setMassProps(dynamic ? mass_ : 0, inertia);
  // Gyroscopic torque comes from inertia.
  const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  const int bodyFlags = body_->getFlags() & ~gyroscopic;
  body_->setFlags(solid ? bodyFlags | gyroscopic : bodyFlags);
  body_->updateInertiaTensor();
  if (!solid || compound_) {
    body_->setCcdMotionThreshold(0);
    return;
  }
  btVector3 low, high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  const btVector3 half = (high - low) / 2;
  const float smallest = std::min({half.x(), half.y(), half.z()});
  body_->setCcdMotionThreshold(smallest / 2);
  body_->setCcdSweptSphereRadius(smallest / 2);
}

void Body3D::Teleport() {
  body_->setWorldTransform(PoseOf(transform_));
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  if (kind_ == BodyKind3D::Dynamic) body_->activate(true);
  if (kind_ == BodyKind3D::Static) Reach();
  Remember();
}

// A static body moved once tends to move again, a little at a time (a tower turned by the
// player): the broad phase gets bounds with room to spare, and new ones only once it leaves them.
void Body3D::Reach() {
  if (!inWorld_) return;
  btVector3 low, high;
  body_->getCollisionShape()->getAabb(body_->getWorldTransform(), low, high);
  const bool inside = reached_ && low.x() >= reachLow_.x() && low.y() >= reachLow_.y() &&
                      low.z() >= reachLow_.z() && high.x() <= reachHigh_.x() &&
                      high.y() <= reachHigh_.y() && high.z() <= reachHigh_.z();
  if (inside) return;
  // As much room again as the body is long, within reason: a large body's false pairs cost more.
  btVector3 room = high - low;
  room.setMin(btVector3(8, 8, 8));
  room += btVector3(0.05f, 0.05f, 0.05f);
  reachLow_ = low - room;
  reachHigh_ = high + room;
  reached_ = true;
  btDiscreteDynamicsWorld& bullet = world_.Bullet();
  bullet.getBroadphase()->setAabb(body_->getBroadphaseHandle(), reachLow_, reachHigh_,
                                  bullet.getDispatcher());
}

void Body3D::FollowParts() {
  const Vector3 scale = transform_.LossyScale();
  const bool rescaled = scale != scale_;
  scale_ = scale;
  // The old shapes live until Rebuild has handed Bullet the new ones.
  std::vector<ColliderShape> retired;
  bool moved = false;
  for (Part& part : parts_) {
    if (!rescaled && Unmoved(part)) continue;
    const Vector3 partScale = part.collider->GetTransform().LossyScale();
    if (partScale != part.scale) {
      part.scale = partScale;
      ColliderShape shape = part.collider->MakeShape(partScale);
      if (shape.shape) retired.push_back(std::exchange(part.shape, std::move(shape)));
    }
    const btTransform placed = part.pose;
    Place(part);
    moved = moved || !(part.pose == placed);
  }
  if (!retired.empty() || (moved && !compound_)) {
    Rebuild();
  } else if (moved) {
    for (std::size_t i = 0; i < parts_.size(); ++i)
      compound_->updateChildTransform(static_cast<int>(i), parts_[i].pose, false);
    compound_->recalculateLocalAabb();
    if (kind_ == BodyKind3D::Static) Reach();
  }
}

void Body3D::FollowTransform() {
  FollowParts();
  velocityBeforeStep_ = body_->getLinearVelocity();
  if (transform_.Position() == position_ && transform_.Rotation() == rotation_) return;
  if (kind_ != BodyKind3D::Kinematic) {
    Teleport();
    return;
  }
  // Bullet gives a kinematic body the velocity that carries it from its last pose to this one.
  body_->setWorldTransform(PoseOf(transform_));
  Remember();
}

void Body3D::AfterStep() {
  if (kind_ != BodyKind3D::Dynamic || !inWorld_) return;
  const btTransform& pose = body_->getWorldTransform();
  transform_.SetPosition(FromBullet(pose.getOrigin()));
  transform_.SetRotation(FromBullet(pose.getRotation()));
  Remember();
}

}  // namespace engine
