/*
 * Manages the fixtures of a collider. Attach picks the body, has the subclass describe its shapes
 * to a FixtureBuilder2D and keeps the fixtures that come out; Detach undoes this, and Rebuild does
 * both after a setting changed the shapes. Friction and bounciness leave the shapes alone and are
 * set on the fixtures in place.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/FixtureBuilder2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  Detach();
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  Rebuild();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  Rebuild();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  for (b2Fixture* fixture : fixtures_) fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* fixture : fixtures_) fixture->SetRestitution(bounciness);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  for (const b2Fixture* fixture : fixtures_) {
    if (fixture->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

void Collider2D::Rebuild() {
  Detach();
  Attach();
}

void Collider2D::Attach() {
  if (!IsActiveAndEnabled() || IsSimulated()) return;
  Rigidbody2D* rigidbody = GetGameObject().GetComponentInParent<Rigidbody2D>();
  b2Body* body = nullptr;
  // A Rigidbody2D whose body_ is null is passed over, and the collider gets a body of its own.
  if (rigidbody && rigidbody->body_) {
    rigidbody_ = rigidbody;
    body = &rigidbody->body_->Box2D();
  } else {
    auto& world = Physics2DSystem::Current().WorldOf(GetGameObject().GetScene());
    ownBody_ = std::make_unique<Body2D>(world, GetTransform());
    body = &ownBody_->Box2D();
  }
  builtScale_ = GetTransform().LossyScale();
  FixtureBuilder2D builder(*this, *body);
  BuildShapes(builder);
  fixtures_ = builder.Fixtures();
  if (rigidbody_) rigidbody_->OnCollidersChanged();
}

void Collider2D::FollowScale() {
  const Vector3 scale = GetTransform().LossyScale();
  if (fixtures_.empty() || scale == builtScale_) return;
  builtScale_ = scale;
  b2Body& body = *fixtures_.front()->GetBody();
  FixtureBuilder2D builder(*this, body);
  BuildShapes(builder);
  // The new fixtures are made beside the old ones, so the old ones can stay when no new shape is
  // valid. builtScale_ is already updated, so the same bad scale is not tried and logged again
  // each step.
  if (builder.Fixtures().empty()) return;
  for (b2Fixture* fixture : fixtures_) body.DestroyFixture(fixture);
  fixtures_ = builder.Fixtures();
  if (rigidbody_) rigidbody_->OnCollidersChanged();
}

void Collider2D::Detach() {
  if (rigidbody_) {
    // The rigidbody's body lives on, so its fixtures go one by one; an own body takes its fixtures
    // with it when reset below.
    for (b2Fixture* fixture : fixtures_) rigidbody_->body_->Box2D().DestroyFixture(fixture);
    fixtures_.clear();
    std::exchange(rigidbody_, nullptr)->OnCollidersChanged();
  }
  fixtures_.clear();
  ownBody_.reset();
}

}  // namespace engine
