#pragma once

#include "app/Support/Extensions/PersistentMarker.h"
#include "app/Support/Extensions/TypeName.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Support::Extensions {

// One instance of T per app run, registered lazily: the first Instance() finds one in the loaded
// scenes or makes one. Persistent singletons live under "PersistantSingletons" and survive scene
// changes; the others sit under "NonPersistantSingletons" and die with their scene. Subclasses
// that override Awake, OnDestroy or OnApplicationQuit call this class's version.
template <typename T>
class Vantor_GenericSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    State& state = Static();
    if (!state._instance) {
      if (T* found = engine::FindObjectOfType<T>()) {
        state._instance = found;
      } else {
        auto* object = engine::GameObject::Create(TypeName::Simple(typeid(T)));
        T* created = object->template AddComponent<T>();
        state._instance = created;
      }
    }
    state.isSpawnedAlready = true;
    return state._instance.Get();
  }
  static void SetInstance(T* instance) { Static()._instance = instance; }
  static bool HasInstance() { return !IsDestroyed(); }
  static bool IsDestroyed() { return !Static()._instance; }

  static engine::GameObject* PersistantContainer() {
    return Container(Static()._persistantContainer, "PersistantSingletons", true);
  }
  static void SetPersistantContainer(engine::GameObject* container) {
    Static()._persistantContainer = container;
  }
  static engine::GameObject* NonPersistantContainer() {
    return Container(Static()._nonPersistantContainer, "NonPersistantSingletons", false);
  }
  static void SetNonPersistantContainer(engine::GameObject* container) {
    Static()._nonPersistantContainer = container;
  }

  void Awake() override {
    sceneLoaded_ = engine::Engine::Current().Scenes().SceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnLevelLoaded(scene.BuildIndex()); });
    if (!IsPersistant()) {
      MoveUnder(NonPersistantContainer());
      return;
    }
    // Only a copy beside a living instance is a duplicate: one rebuilt after the first was
    // destroyed is the instance now.
    State& state = Static();
    if (state.isSpawnedAlready && state._instance && state._instance.Get() != this) {
      engine::Log::Info("Deleting duplicate");
      engine::Destroy(&GetGameObject());
    } else if (!state._instance) {
      state._instance = static_cast<T*>(this);
    }
    MoveUnder(PersistantContainer());
    state.isSpawnedAlready = true;
  }
  virtual void OnLevelLoaded(int /*levelIndex*/) {}
  void OnDestroy() override {
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine::Current().Scenes().SceneLoaded.Remove(sceneLoaded_);
    if (!Static().isSpawnedAlready) Static()._instance = nullptr;
  }
  void OnApplicationQuit() override { Static()._instance = nullptr; }
  virtual bool IsPersistant() const { return false; }

 private:
  // The per-type state, kept by the running engine: an app run is one engine's life.
  struct State {
    engine::Ref<T> _instance;
    bool isSpawnedAlready = false;
    engine::Ref<engine::GameObject> _persistantContainer;
    engine::Ref<engine::GameObject> _nonPersistantContainer;
  };
  static State& Static() { return engine::Engine::Current().Subsystem<State>(); }
  static engine::GameObject* Container(engine::Ref<engine::GameObject>& cache, const char* name,
                                       bool persistent) {
    if (cache) return cache.Get();
    engine::GameObject* container = engine::GameObject::Find(name);
    if (!container) {
      container = engine::GameObject::Create(name);
      if (persistent) container->AddComponent<Support::PersistentMarker>();
    }
    cache = container;
    return container;
  }
  void MoveUnder(engine::GameObject* container) {
    GetTransform().SetParent(&container->GetTransform());
  }

  engine::EventToken sceneLoaded_;
};

}  // namespace Support::Extensions
