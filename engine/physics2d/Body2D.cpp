/*
 * Keeps a Box2D body and a transform in agreement around each physics step. FollowTransform runs
 * before the step and compares the transform with the pose kept by Remember, so only a move made
 * since then is passed to the body. AfterStep runs after it, writes the simulated pose to the
 * transform and remembers that. The destructor still uses the world, which must therefore outlive
 * the body.
 */
#include "engine/physics2d/Body2D.h"

#include <cmath>

#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float degrees = 180.0f / b2_pi;

// The z angle in radians, taken from where the local x axis points.
float AngleOf(Quaternion rotation) {
  const Vector3 right = rotation * Vector3::Right();
  return std::atan2(right.y, right.x);
}

// The shortest turn, at most half a circle either way: from 170 to -170 degrees the plain
// difference is -340, wrapped it is 20.
float Wrapped(float radians) {
  return std::remainder(radians, 2 * b2_pi);
}

}  // namespace

Body2D::Body2D(PhysicsWorld2D& world, Transform& transform) : world_(world), transform_(transform) {
  b2BodyDef definition;
  const Vector3 position = transform.Position();
  definition.position.Set(position.x, position.y);
  definition.angle = AngleOf(transform.Rotation());
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.Box2D().CreateBody(&definition);
  world.Add(*this);
  Remember();
}

Body2D::~Body2D() {
  world_.Remove(*this);
  world_.Box2D().DestroyBody(body_);
}

void Body2D::Remember() {
  position_ = transform_.Position();
  rotation_ = transform_.Rotation();
}

void Body2D::Teleport() {
  const Vector3 position = transform_.Position();
  body_->SetTransform({position.x, position.y}, AngleOf(transform_.Rotation()));
  // SetTransform does not wake a sleeping body, which would then ignore its new surroundings.
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  Remember();
}

void Body2D::FollowTransform(float dt) {
  velocityBeforeStep_ = body_->GetLinearVelocity();
  if (transform_.Position() == position_ && transform_.Rotation() == rotation_) return;
  if (body_->GetType() != b2_kinematicBody || dt <= 0) {
    Teleport();
    return;
  }
  // Saved only once, so that a second call before the step does not take the driving velocity for
  // the body's own.
  if (!driven_) {
    ownVelocity_ = body_->GetLinearVelocity();
    ownAngularVelocity_ = body_->GetAngularVelocity();
    driven_ = true;
  }
  const Vector3 target = transform_.Position();
  const b2Vec2 delta = b2Vec2(target.x, target.y) - body_->GetPosition();
  body_->SetLinearVelocity((1 / dt) * delta);
  body_->SetAngularVelocity(Wrapped(AngleOf(transform_.Rotation()) - body_->GetAngle()) / dt);
  body_->SetAwake(true);
}

void Body2D::AfterStep() {
  if (std::exchange(driven_, false)) {
    body_->SetLinearVelocity(ownVelocity_);
    body_->SetAngularVelocity(ownAngularVelocity_);
  }
  if (body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
  const b2Vec2 position = body_->GetPosition();
  transform_.SetPosition({position.x, position.y, transform_.Position().z});
  // Only the difference about z is put on top of the rotation, so a tilt about x or y survives.
  const float turn = Wrapped(body_->GetAngle() - AngleOf(transform_.Rotation()));
  if (turn != 0) {
    transform_.SetRotation(Quaternion::AngleAxis(turn * degrees, Vector3::Forward()) *
                           transform_.Rotation());
  }
  Remember();
}

}  // namespace engine
