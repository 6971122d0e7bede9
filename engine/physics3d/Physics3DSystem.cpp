#include "engine/physics3d/Physics3DSystem.h"

#include "engine/app/Engine.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/time/Time.h"

namespace engine {

Physics3DSystem& Physics3DSystem::Current() {
  return Engine::Current().Subsystem<Physics3DSystem>();
}

Physics3DSystem::Physics3DSystem()
    : stepSystem_(Engine::Current().AddSystem(
          FramePhase::FixedStep, [this] { Step(); }, "Physics 3D")) {}

Physics3DSystem::~Physics3DSystem() {
  Engine::Current().RemoveSystem(stepSystem_);
}

PhysicsWorld3D& Physics3DSystem::WorldOf(Scene& scene) {
  for (const Entry& entry : worlds_) {
    if (entry.scene.Get() == &scene) return *entry.world;
  }
  worlds_.push_back({&scene, std::make_unique<PhysicsWorld3D>()});
  return *worlds_.back().world;
}

void Physics3DSystem::Step() {
  // An object moved out of an unloaded scene keeps its body in that scene's world.
  std::erase_if(worlds_, [](const Entry& entry) { return !entry.scene && entry.world->IsEmpty(); });
  const float dt = Time::FixedDeltaTime();
  // Hooks may make worlds for other scenes; those start with the next step.
  const std::size_t count = worlds_.size();
  for (std::size_t i = 0; i < count; ++i) worlds_[i].world->Step(dt);
}

}  // namespace engine
