/*
 * Keeps a rigidbody's settings and mirrors them into a Bullet body that exists from the first
 * OnEnable until OnDestroy. Setters write settings_ first and then the body if there is one, so
 * values set early are not lost; Apply hands them all over when the body is made. Colliders come
 * and go through Join and Leave, which spread them over body_ and, where solids and triggers mix,
 * a second body, triggers_. Both of those methods use body_ unchecked.
 */
#include "engine/physics3d/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

btVector3 ToBullet(Vector3 v) {
  return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

bool Has(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// Bullet damps by (1 - d)^dt per step; drag takes 1 - drag * dt off the speed per step.
float BulletDamping(float drag) {
  // With drag 1 and a step of 0.02, kept is 0.98 and the result 1 - 0.98^50, about 0.64; Bullet's
  // 0.36^0.02 then gives 0.98 again. Once drag * dt reaches 1, kept is 0 and the body loses all
  // its speed in a step.
  const float dt = Time::FixedDeltaTime();
  const float kept = std::max(0.0f, 1 - drag * dt);
  return std::clamp(1 - std::pow(kept, 1 / dt), 0.0f, 1.0f);
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// The first call makes the body; later ones only put the existing bodies back into the simulation.
// Colliders are adopted last, when body_ is there and carries its settings.
void Rigidbody::OnEnable() {
  if (body_) {
    body_->SetSimulated(true);
    if (triggers_) triggers_->SetSimulated(true);
    return;
  }
  auto& world = Physics3DSystem::Current().WorldOf(GetGameObject().GetScene());
  const BodyKind3D kind = settings_.kinematic ? BodyKind3D::Kinematic : BodyKind3D::Dynamic;
  body_ = std::make_unique<Body3D>(world, GetTransform(), this, kind);
  Apply();
  AdoptColliders();
}

void Rigidbody::OnDisable() {
  if (body_) body_->SetSimulated(false);
  if (triggers_) triggers_->SetSimulated(false);
}

// Lists the colliders first, so that the same ones are detached while the bodies still exist and
// attached anew once both are gone.
void Rigidbody::OnDestroy() {
  std::vector<Collider*> attached;
  for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>(true)) {
    if (collider->rigidbody_ == this) attached.push_back(collider);
  }
  for (Collider* collider : attached) collider->Detach();
  triggers_.reset();
  body_.reset();
  for (Collider* collider : attached) collider->Attach();
}

// Takes over colliders that were set up before this body existed. Those that find another
// rigidbody among their parents stay with that one.
void Rigidbody::AdoptColliders() {
  for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>()) {
    if (collider->rigidbody_ != this &&
        collider->GetGameObject().GetComponentInParent<Rigidbody>() == this) {
      collider->Rebuild();
    }
  }
}

// Triggers ride on the rigidbody's own body while it has nothing solid. Beside solid colliders
// they take a trigger body of their own: Bullet's contact response is per body. Colliders of
// one rigidbody never meet each other.
bool Rigidbody::Join(Collider& collider) {
  // Say a trigger joins first and rides on body_. When a solid collider joins, the trigger moves
  // to triggers_ and the solid one takes body_; a later trigger goes straight to triggers_.
  if (!collider.IsTrigger()) {
    if (body_->IsTrigger()) {
      for (Collider* trigger : body_->Colliders()) {
        body_->Remove(*trigger);
        Triggers().Add(*trigger);
      }
    }
    return body_->Add(collider);
  }
  if (triggers_ || (!body_->IsEmpty() && !body_->IsTrigger())) return Triggers().Add(collider);
  return body_->Add(collider);
}

// The collider may be on either body, so both are asked. The trigger body goes with its last
// collider, but triggers do not move back to body_ when the solid ones leave.
void Rigidbody::Leave(Collider& collider) {
  body_->Remove(collider);
  if (!triggers_) return;
  triggers_->Remove(collider);
  if (triggers_->IsEmpty()) triggers_.reset();
}

Body3D& Rigidbody::Triggers() {
  if (!triggers_) {
    auto& world = Physics3DSystem::Current().WorldOf(GetGameObject().GetScene());
    triggers_ = std::make_unique<Body3D>(world, GetTransform(), this, BodyKind3D::Trigger);
    // A trigger body made while the rigidbody is disabled must stay out of the simulation too,
    // until OnEnable brings both back.
    if (!body_->IsSimulated()) triggers_->SetSimulated(false);
  }
  return *triggers_;
}

void Rigidbody::Apply() {
  body_->SetMass(settings_.mass);
  body_->Bullet().setLinearVelocity(ToBullet(settings_.velocity));
  body_->Bullet().setAngularVelocity(ToBullet(settings_.angularVelocity));
  ApplyDamping();
  ApplyGravity();
  ApplyConstraints();
}

void Rigidbody::ApplyDamping() {
  if (body_)
    body_->Bullet().setDamping(BulletDamping(settings_.drag), BulletDamping(settings_.angularDrag));
}

void Rigidbody::ApplyGravity() {
  if (body_) body_->UseWorldGravity(settings_.useGravity);
}

void Rigidbody::ApplyConstraints() {
  if (!body_) return;
  using C = RigidbodyConstraints;
  // A factor of 0 stops motion along or about that axis. FreezePositionY alone gives the linear
  // factor (1, 0, 1); FreezeRotation holds all three rotation bits, so it gives the angular factor
  // (0, 0, 0).
  const auto factor = [&](C flag) { return Has(settings_.constraints, flag) ? 0.0f : 1.0f; };
  body_->Bullet().setLinearFactor(
      {factor(C::FreezePositionX), factor(C::FreezePositionY), factor(C::FreezePositionZ)});
  body_->Bullet().setAngularFactor(
      {factor(C::FreezeRotationX), factor(C::FreezeRotationY), factor(C::FreezeRotationZ)});
}

// The simulation changes the body's velocity but not settings_, which holds only the last value
// set, so the body is asked first.
Vector3 Rigidbody::Velocity() const {
  return body_ ? FromBullet(body_->Bullet().getLinearVelocity()) : settings_.velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  settings_.velocity = velocity;
  if (!body_) return;
  body_->Bullet().setLinearVelocity(ToBullet(velocity));
  // Bullet does not move a sleeping body, so it is woken for the new velocity to show. Passing
  // true wakes kinematic bodies as well.
  body_->Bullet().activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  return body_ ? FromBullet(body_->Bullet().getAngularVelocity()) : settings_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
  settings_.angularVelocity = radiansPerSecond;
  if (!body_) return;
  body_->Bullet().setAngularVelocity(ToBullet(radiansPerSecond));
  body_->Bullet().activate(true);
}

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN is refused along with zero and negative masses.
  if (!(mass > 0)) throw std::invalid_argument("Rigidbody mass must be positive");
  settings_.mass = mass;
  if (body_) body_->SetMass(mass);
}

void Rigidbody::SetDrag(float drag) {
  settings_.drag = drag;
  ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
  settings_.angularDrag = drag;
  ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
  settings_.useGravity = use;
  ApplyGravity();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  settings_.kinematic = kinematic;
  if (body_) body_->SetKind(kinematic ? BodyKind3D::Kinematic : BodyKind3D::Dynamic);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  settings_.constraints = constraints;
  ApplyConstraints();
}

// Reads Bullet's pose, which can differ from the transform until one is copied to the other.
Vector3 Rigidbody::Position() const {
  return body_ ? FromBullet(body_->Bullet().getWorldTransform().getOrigin())
               : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
  if (!body_) return GetTransform().Rotation();
  const btQuaternion q = body_->Bullet().getWorldTransform().getRotation();
  return {q.x(), q.y(), q.z(), q.w()};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!body_ || settings_.kinematic) return;
  btRigidBody& body = body_->Bullet();
  const btVector3 f = ToBullet(force);
  // For mass 2, a step of 0.02 and a value of 10, the speed gained is 0.1 with Force, 0.2 with
  // Acceleration, 5 with Impulse and 10 with VelocityChange. The first two act over the next step,
  // the others at once.
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      body.applyCentralForce(f * settings_.mass);
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Bullet's force and impulse calls apply the linear factor themselves, but setLinearVelocity
      // does not, so frozen axes are masked here.
      body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
      break;
  }
  body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!body_ || settings_.kinematic) return;
  btRigidBody& body = body_->Bullet();
  const btVector3 t = ToBullet(torque);
  // Bullet stores the inverse inertia in world space. Multiplying an acceleration by the inertia
  // cancels it, so the spin gained does not depend on the body's shape or mass.
  const btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body.applyTorque(inertia * t);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
  body.activate(true);
}

bool Rigidbody::IsSleeping() const {
  return body_ && body_->Bullet().getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  // A kinematic body is left awake, since it has to follow its transform.
  if (body_ && !settings_.kinematic) body_->Bullet().setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_) body_->Bullet().activate(true);
}

}  // namespace engine
