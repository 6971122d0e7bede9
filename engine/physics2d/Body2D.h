#pragma once

#include <box2d/box2d.h>

#include "engine/math/Quaternion.h"

namespace engine {

class PhysicsWorld2D;
class Transform;

// A Box2D body that follows its transform and writes its simulated pose back to it.
class Body2D {
 public:
  Body2D(PhysicsWorld2D& world, Transform& transform);
  ~Body2D();
  Body2D(const Body2D&) = delete;
  Body2D& operator=(const Body2D&) = delete;

  b2Body& Box2D() const { return *body_; }
  b2Vec2 VelocityBeforeStep() const { return velocityBeforeStep_; }

  // Before a step: a moved transform teleports the body; a kinematic one is driven there over
  // the step instead, so that it pushes. dt 0 always teleports.
  void FollowTransform(float dt);
  void AfterStep();
  void Teleport();

 private:
  void Remember();

  PhysicsWorld2D& world_;
  Transform& transform_;
  b2Body* body_;
  Vector3 position_;
  Quaternion rotation_;
  b2Vec2 velocityBeforeStep_{0, 0};
  bool driven_ = false;
  b2Vec2 ownVelocity_{0, 0};
  float ownAngularVelocity_ = 0;
};

}  // namespace engine
