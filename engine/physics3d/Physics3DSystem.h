#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class PhysicsWorld3D;
class Scene;

// The 3D worlds of one engine, one per scene that has bodies, stepped in every fixed step.
class Physics3DSystem {
 public:
  // The current engine's; made and hooked into its fixed step on first use.
  static Physics3DSystem& Current();
  Physics3DSystem();
  ~Physics3DSystem();

  PhysicsWorld3D& WorldOf(Scene& scene);
  void Step();

 private:
  int stepSystem_;
  struct Entry {
    Ref<Scene> scene;
    std::unique_ptr<PhysicsWorld3D> world;
  };
  std::vector<Entry> worlds_;
};

}  // namespace engine
