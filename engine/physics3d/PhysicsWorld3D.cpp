#include "engine/physics3d/PhysicsWorld3D.h"

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {
namespace {

Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

const Body3D& BodyOf(const btCollisionObject* object) {
  return *static_cast<const Body3D*>(object->getUserPointer());
}

Collision SeenBy(Collider& self, Collider& other, Vector3 relativeVelocity) {
  Collision seen;
  seen.collider = &other;
  seen.otherCollider = &self;
  seen.relativeVelocity = relativeVelocity;
  return seen;
}

}  // namespace

// Colliders moving with one rigidbody are one body: they never touch each other.
bool PhysicsWorld3D::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                         btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const Rigidbody* owner = BodyOf(static_cast<btCollisionObject*>(a->m_clientObject)).Owner();
  return !owner || owner != BodyOf(static_cast<btCollisionObject*>(b->m_clientObject)).Owner();
}

const char* ContactHooks3D::HookName(ContactPhase phase, bool trigger) {
  static const char* const triggers[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  static const char* const collisions[] = {"OnCollisionEnter", "OnCollisionStay",
                                           "OnCollisionExit"};
  return (trigger ? triggers : collisions)[static_cast<int>(phase)];
}

const GameObject* ContactHooks3D::BodyObject(const Collider& collider) {
  const Rigidbody* rigidbody = collider.AttachedRigidbody();
  return rigidbody ? &rigidbody->GetGameObject() : nullptr;
}

bool ContactHooks3D::Simulated(const Collider& collider) {
  return collider.IsSimulated();
}

// Bullet's default pools hold thousands of contacts, made up front for every scene; ours hold a
// few dozen bodies, and a pool that runs out falls back to the heap.
btDefaultCollisionConstructionInfo PhysicsWorld3D::Pools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
  return info;
}

PhysicsWorld3D::PhysicsWorld3D()
    : world_(std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_,
                                                       &configuration_)) {
  world_->setGravity({0, -9.81f, 0});
  TriggerOverlap::Register(dispatcher_, configuration_, overlaps_);
  // Bounds follow awake bodies only; a resting static body keeps its own. Pairs are looked for
  // once a step among all moved bodies, not once for each body moved.
  world_->setForceUpdateAllAabbs(false);
  broadphase_.m_deferedcollide = true;
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
}

PhysicsWorld3D::~PhysicsWorld3D() = default;

void PhysicsWorld3D::Remove(Body3D& body) {
  std::erase(bodies_, &body);
}

Vector3 PhysicsWorld3D::Gravity() const {
  return FromBullet(world_->getGravity());
}

void PhysicsWorld3D::SetGravity(Vector3 gravity) {
  world_->setGravity({gravity.x, gravity.y, gravity.z});
}

void PhysicsWorld3D::Step(float dt) {
  for (Body3D* body : bodies_) body->FollowTransform();
  // No sub-steps: exactly one step of dt, for determinism.
  world_->stepSimulation(dt, 0, dt);
  for (Body3D* body : bodies_) body->AfterStep();
  contacts_.Dispatch(Touches());
}

std::vector<ContactBook<ContactHooks3D>::Touch> PhysicsWorld3D::Touches() {
  std::vector<ContactBook<ContactHooks3D>::Touch> touches;
  const int count = dispatcher_.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    const Body3D& bodyA = BodyOf(manifold.getBody0());
    const Body3D& bodyB = BodyOf(manifold.getBody1());
    const bool trigger = bodyA.IsTrigger() || bodyB.IsTrigger();
    const Vector3 relative = FromBullet(bodyB.VelocityBeforeStep() - bodyA.VelocityBeforeStep());
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > kTouchDistance) continue;
      Collider* a = bodyA.PartAt(point.m_index0);
      Collider* b = bodyB.PartAt(point.m_index1);
      if (!a || !b) continue;
      auto& touch = touches.emplace_back(ContactBook<ContactHooks3D>::Touch{
          a, b, trigger, SeenBy(*a, *b, relative), SeenBy(*b, *a, -relative)});
      if (trigger) break;
      // Bullet's normal lies on B and points toward A.
      const Vector3 normal = FromBullet(point.m_normalWorldOnB);
      touch.seenByA.contacts.push_back(
          {FromBullet(point.getPositionWorldOnB()), normal, point.getDistance()});
      touch.seenByB.contacts.push_back(
          {FromBullet(point.getPositionWorldOnA()), -normal, point.getDistance()});
    }
  }
  return touches;
}

}  // namespace engine
