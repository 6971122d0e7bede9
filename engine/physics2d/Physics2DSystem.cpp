/*
 * Keeps a PhysicsWorld2D for each scene that asked for one and steps them in the engine's fixed
 * step. The constructor registers Step as a system, and the destructor removes it because the
 * callback holds this. WorldOf makes a world on first request, with the current gravity; Step
 * drops it once its scene is gone and its last body has left.
 */
#include "engine/physics2d/Physics2DSystem.h"

#include "engine/app/Engine.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

Physics2DSystem& Physics2DSystem::Current() {
  return Engine::Current().Subsystem<Physics2DSystem>();
}

Physics2DSystem::Physics2DSystem()
    : stepSystem_(Engine::Current().AddSystem(
          FramePhase::FixedStep, [this] { Step(); }, "Physics 2D")) {}

Physics2DSystem::~Physics2DSystem() {
  Engine::Current().RemoveSystem(stepSystem_);
}

PhysicsWorld2D& Physics2DSystem::WorldOf(Scene& scene) {
  for (const Entry& entry : worlds_) {
    if (entry.scene.Get() == &scene) return *entry.world;
  }
  worlds_.push_back({&scene, std::make_unique<PhysicsWorld2D>(gravity_)});
  return *worlds_.back().world;
}

std::vector<PhysicsWorld2D*> Physics2DSystem::Worlds() {
  const Scene* active = World::Current().ActiveScene();
  std::vector<PhysicsWorld2D*> worlds;
  for (const Entry& entry : worlds_) {
    // A world whose scene is gone is left out here, though Step still runs it while it has bodies.
    if (entry.scene && entry.scene.Get() == active)
      worlds.insert(worlds.begin(), entry.world.get());
    else if (entry.scene)
      worlds.push_back(entry.world.get());
  }
  return worlds;
}

void Physics2DSystem::SetGravity(Vector2 gravity) {
  gravity_ = gravity;
  for (const Entry& entry : worlds_) entry.world->Box2D().SetGravity({gravity.x, gravity.y});
}

void Physics2DSystem::Step() {
  // An object moved out of an unloaded scene keeps its body in that scene's world.
  std::erase_if(worlds_, [](const Entry& entry) { return !entry.scene && entry.world->IsEmpty(); });
  const float dt = Time::FixedDeltaTime();
  // Hooks may make worlds for other scenes; those start with the next step.
  const std::size_t count = worlds_.size();
  // By index, since a hook that adds a world may reallocate worlds_.
  for (std::size_t i = 0; i < count; ++i) worlds_[i].world->Step(dt);
}

}  // namespace engine
