#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

class Component;
class GameObject;
class InvokeScheduler;
class RoutineScheduler;
class Transform;

// Every scene and object of one engine, and the lifecycle rules that tie hooks to them:
// creation, activation, parenting and destruction.
class World {
 public:
  World(RoutineScheduler& routines, InvokeScheduler& invokes);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static void Use(World* world);

  // Scenes. The persistent scene holds objects that survive single-mode loads.
  Scene& PersistentScene() { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  Scene* ActiveScene() const { return active_; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  Scene& CreateScene(std::string name, int buildIndex, std::string key);
  void UnloadScene(Scene& scene);

  // While a build runs (a scene builder, a template), new components wait with their
  // Awake and OnEnable until the outermost build ends, so builders can set their fields first.
  void BeginBuild(Scene* target);
  void EndBuild();
  Scene& SceneForNewObjects();

  GameObject* CreateGameObject(std::string name);
  void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
  void SetActive(GameObject& object, bool active);
  void SetEnabled(Behaviour& behaviour, bool enabled);
  void SetParent(Transform& transform, Transform* parent, bool worldPositionStays);

  void Destroy(Object* object, double due);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject& object);
  bool IsPendingDestroy(const Object* object) const;

  // Loaded scenes in load order, then the persistent scene.
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;
  // The live components of a type (by its registry slot) in that same order, leaving out objects
  // being destroyed and, unless asked for, inactive ones. Kept by the registry, not by a walk.
  std::vector<Component*> ComponentsOfType(std::size_t slot, ComponentRegistry::Matcher matches,
                                           bool includeInactive);
  Component* FirstComponentOfType(std::size_t slot, ComponentRegistry::Matcher matches,
                                  bool includeInactive);
  void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit) const;

  // Frame phases, called by the frame loop.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // Destroys whatever was marked for destruction and is due by gameTime.
  void ProcessDestroys(double gameTime);
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();
  void DestroyEverything();

 private:
  void Activate(Behaviour& behaviour);
  void Deactivate(Behaviour& behaviour);
  void RefreshActiveInHierarchy(GameObject& root);
  void DestroyRoots(Scene& scene);
  void DestroyGameObject(GameObject& object);
  void DestroyComponent(Component& component);
  void Forget(Behaviour& behaviour);
  void MoveToScene(GameObject& root, Scene& scene);
  // A hook that throws is logged; the frame goes on.
  template <typename Call>
  void Guarded(Behaviour& behaviour, const char* name, Call&& call);
  void RunHook(Behaviour& behaviour, void (Behaviour::*hook)(), const char* name);
  template <typename Method>
  void ForEachRunning(Method hook, Behaviour::Hook bit, const char* name);
  void CompactBehaviours();
  const std::vector<Component*>& RegisteredOfType(std::size_t slot,
                                                  ComponentRegistry::Matcher matches);
  void Unregister(const GameObject& object);
  struct Placed;
  std::optional<Placed> PlaceOf(Component& component, bool includeInactive) const;

  RoutineScheduler& routines_;
  InvokeScheduler& invokes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<Scene*> buildTargets_;
  std::vector<Ref<Behaviour>> awaitingBuild_;
  std::vector<Behaviour*> behaviours_;  // null where one was removed this frame
  bool behavioursHaveGaps_ = false;
  std::vector<Ref<Behaviour>> startQueue_;
  struct PendingDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<PendingDestroy> pendingDestroys_;
  ComponentRegistry registry_;
  std::uint64_t nextArrival_ = 0;  // objects' order of arrival in their scene
};

}  // namespace engine
