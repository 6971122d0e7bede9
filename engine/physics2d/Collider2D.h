#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class b2Fixture;

namespace engine {

class Body2D;
class FixtureBuilder2D;
class Rigidbody2D;

// Base of the 2D colliders. Its shapes join the nearest Rigidbody2D up the hierarchy, or a
// static body of its own when there is none. Enabled and on an active object, it takes part.
class Collider2D : public Behaviour {
 public:
  Collider2D();
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  Rigidbody2D* AttachedRigidbody() const { return rigidbody_; }
  // In the simulation now: enabled, on an active object and with valid shapes.
  bool IsSimulated() const { return !fixtures_.empty(); }
  bool OverlapPoint(Vector2 point) const;

  // New shapes when the object was scaled since they were built; shapes the new scale cannot
  // make are logged and the last good ones stay.
  void FollowScale();

  void OnEnable() override { Attach(); }
  void OnDisable() override { Detach(); }

 protected:
  // Adds the shapes in this collider's local space, offset not applied.
  virtual void BuildShapes(FixtureBuilder2D& builder) const = 0;
  // Rebuilds the shapes after a setting changed.
  void Rebuild();

 private:
  friend class Rigidbody2D;
  friend class FixtureBuilder2D;
  void Attach();
  void Detach();

  bool isTrigger_ = false;
  Vector2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  Rigidbody2D* rigidbody_ = nullptr;
  std::unique_ptr<Body2D> ownBody_;
  Vector3 builtScale_;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
