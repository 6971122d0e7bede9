#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Body3D;
class Rigidbody;
struct ColliderShape;

// Base of the 3D colliders. A collider moves with the nearest Rigidbody up the hierarchy, or
// has a static body of its own when there is none. Enabled and on an active object, it takes
// part.
class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Rigidbody* AttachedRigidbody() const { return rigidbody_; }
  bool IsSimulated() const { return simulated_; }

  void OnEnable() override { Attach(); }
  void OnDisable() override { Detach(); }

  // The shape in this collider's space, scaled; null with an error logged when it cannot be made.
  virtual ColliderShape MakeShape(Vector3 scale) const = 0;
  // Where the shape sits in this collider's space, unscaled.
  virtual Vector3 ShapeCenter() const = 0;
  // A triangle mesh, which dynamic bodies cannot carry.
  virtual bool IsConcave() const { return false; }

 protected:
  void Rebuild();

 private:
  friend class Rigidbody;
  void Attach();
  void Detach();

  bool isTrigger_ = false;
  bool simulated_ = false;
  Rigidbody* rigidbody_ = nullptr;
  std::unique_ptr<Body3D> ownBody_;
};

}  // namespace engine
