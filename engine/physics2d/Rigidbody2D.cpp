/*
 * Drives one Box2D body from a component whose settings outlive it. Setters write settings_ first
 * and then the live body if there is one, so values set early reach the body when the first
 * OnEnable creates it and runs Apply. Velocity and pose getters read the live body, and fall back
 * to settings_ or the transform without one. Disabling keeps the body; only OnDestroy releases it.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <stdexcept>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Degrees per radian, about 57.3: multiply Box2D's radians by it, divide degrees by it, so 90
// degrees becomes about 1.571 radians.
constexpr float degrees = 180.0f / b2_pi;

b2BodyType Box2DType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

// Defined here, where Body2D is complete, because unique_ptr needs the full type to delete it.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
  // A body kept by OnDisable is reused, so its settings and colliders are not applied again.
  if (body_) {
    body_->Teleport();
    body_->Box2D().SetEnabled(true);
    return;
  }
  auto& world = Physics2DSystem::Current().WorldOf(GetGameObject().GetScene());
  body_ = std::make_unique<Body2D>(world, GetTransform());
  Apply();
  AdoptColliders();
}

void Rigidbody2D::OnDisable() {
  if (body_) body_->Box2D().SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  // The list is taken before detaching because it is found by each collider's rigidbody_ link.
  // Attaching waits until body_ is null, so no collider can rejoin the body being destroyed.
  const auto colliders = AttachedColliders();
  for (Collider2D* collider : colliders) collider->Detach();
  body_.reset();
  for (Collider2D* collider : colliders) collider->Attach();
}

std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
  std::vector<Collider2D*> attached;
  for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>(true)) {
    if (collider->rigidbody_ == this) attached.push_back(collider);
  }
  return attached;
}

void Rigidbody2D::AdoptColliders() {
  for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>()) {
    // Skips colliders already joined, and those whose nearest Rigidbody2D is a nested one.
    if (collider->rigidbody_ != this &&
        collider->GetGameObject().GetComponentInParent<Rigidbody2D>() == this) {
      collider->Rebuild();
    }
  }
}

void Rigidbody2D::Apply() {
  b2Body& body = body_->Box2D();
  // The type comes first because Box2D ignores velocities set on a static body.
  body.SetType(Box2DType(settings_.type));
  body.SetLinearVelocity({settings_.velocity.x, settings_.velocity.y});
  body.SetAngularVelocity(settings_.angularVelocity / degrees);
  body.SetGravityScale(settings_.gravityScale);
  body.SetLinearDamping(settings_.drag);
  body.SetAngularDamping(settings_.angularDrag);
  body.SetFixedRotation(settings_.freezeRotation);
  // Last, because SetType and SetFixedRotation can make Box2D recompute the mass from the shapes.
  OnCollidersChanged();
}

// Box2D derives mass from shape density; this keeps the shapes' centre and mass distribution but
// scales the total to settings_.mass. Other body types have no mass to set.
void Rigidbody2D::OnCollidersChanged() {
  if (!body_ || settings_.type != RigidbodyType2D::Dynamic) return;
  b2Body& body = body_->Box2D();
  body.ResetMassData();
  b2MassData data;
  body.GetMassData(&data);
  // The squared distance from body origin to centre of mass. Box2D reports and expects inertia
  // about the origin, so the mass times this is removed before scaling and added back with the new
  // mass. Shape mass 4, inertia 6 and centre 1 away give central inertia 2; for mass 1 the result
  // is 2 * 0.25 + 1 = 1.5.
  const float offCentre = b2Dot(data.center, data.center);
  const float centralInertia = data.I - data.mass * offCentre;
  // Massless shapes give ratio 0: the body gets its mass but no central inertia.
  const float ratio = data.mass > 0 ? settings_.mass / data.mass : 0;
  data.I = centralInertia * ratio + settings_.mass * offCentre;
  data.mass = settings_.mass;
  body.SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  settings_.type = type;
  if (!body_) return;
  body_->Box2D().SetType(Box2DType(type));
  OnCollidersChanged();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::Velocity() const {
  if (!body_) return settings_.velocity;
  const b2Vec2 velocity = body_->Box2D().GetLinearVelocity();
  return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  settings_.velocity = velocity;
  if (body_) body_->Box2D().SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->Box2D().GetAngularVelocity() * degrees : settings_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  settings_.angularVelocity = degreesPerSecond;
  if (body_) body_->Box2D().SetAngularVelocity(degreesPerSecond / degrees);
}

void Rigidbody2D::SetGravityScale(float scale) {
  settings_.gravityScale = scale;
  if (body_) body_->Box2D().SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negation so that NaN is rejected along with zero and negatives.
  if (!(mass > 0)) throw std::invalid_argument("Rigidbody2D mass must be positive");
  settings_.mass = mass;
  OnCollidersChanged();
}

void Rigidbody2D::SetDrag(float drag) {
  settings_.drag = drag;
  if (body_) body_->Box2D().SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  settings_.angularDrag = drag;
  if (body_) body_->Box2D().SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  settings_.freezeRotation = freeze;
  if (body_) body_->Box2D().SetFixedRotation(freeze);
}

Vector2 Rigidbody2D::Position() const {
  if (!body_) return Vector2(GetTransform().Position());
  const b2Vec2 position = body_->Box2D().GetPosition();
  return {position.x, position.y};
}

float Rigidbody2D::Rotation() const {
  // Box2D's angle is not wrapped, so a body that has spun past a full turn can report 370 degrees.
  return body_ ? body_->Box2D().GetAngle() * degrees : GetTransform().EulerAngles().z;
}

// A force acts over the next step, while an impulse changes velocity at once: impulse 4 on mass 2
// adds 2 units per second. Both act at the centre of mass, so they add no spin, and wake a
// sleeping body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!body_) return;
  const b2Vec2 f{force.x, force.y};
  if (mode == ForceMode2D::Force)
    body_->Box2D().ApplyForceToCenter(f, true);
  else
    body_->Box2D().ApplyLinearImpulseToCenter(f, true);
}

// The position is a world point; off the centre of mass, the push also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
  if (!body_) return;
  const b2Vec2 f{force.x, force.y};
  const b2Vec2 at{position.x, position.y};
  if (mode == ForceMode2D::Force)
    body_->Box2D().ApplyForce(f, at, true);
  else
    body_->Box2D().ApplyLinearImpulse(f, at, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Force)
    body_->Box2D().ApplyTorque(torque, true);
  else
    body_->Box2D().ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::IsSleeping() const {
  // Without a body this is false, so IsAwake reports true.
  return body_ && !body_->Box2D().IsAwake();
}

void Rigidbody2D::Sleep() {
  // Box2D also zeroes the velocities and pending forces of a body put to sleep.
  if (body_) body_->Box2D().SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->Box2D().SetAwake(true);
}

}  // namespace engine
