#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class PhysicsWorld2D;
class Scene;

// The 2D worlds of one engine, one per scene that has bodies, stepped in every fixed step.
class Physics2DSystem {
 public:
  // The current engine's; made and hooked into its fixed step on first use.
  static Physics2DSystem& Current();
  Physics2DSystem();
  ~Physics2DSystem();

  PhysicsWorld2D& WorldOf(Scene& scene);
  // Worlds of the active scene first, then the others in the order they were made.
  std::vector<PhysicsWorld2D*> Worlds();
  Vector2 Gravity() const { return gravity_; }
  void SetGravity(Vector2 gravity);
  void Step();

 private:
  int stepSystem_;
  struct Entry {
    Ref<Scene> scene;
    std::unique_ptr<PhysicsWorld2D> world;
  };
  std::vector<Entry> worlds_;
  Vector2 gravity_{0, -9.81f};
};

}  // namespace engine
