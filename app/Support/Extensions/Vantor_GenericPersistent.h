#pragma once

#include "engine/app/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Support::Extensions {

// The first T to be created registers itself and survives scene changes; any later copy
// removes its object at once. Subclasses that override a hook call this class's version.
template <typename T>
class Vantor_GenericPersistent : public engine::Behaviour {
 public:
  static T* Instance() { return _instance.Get(); }

  void Awake() override {
    if (_instance) {
      engine::DestroyImmediate(&GetGameObject());
      return;
    }
    _instance = static_cast<T*>(this);
    engine::DontDestroyOnLoad(&GetGameObject());
    sceneLoaded_ = engine::Engine::Current().Scenes().SceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnLevelLoaded(scene); });
  }
  virtual void OnLevelLoaded(engine::Scene& /*scene*/) {}
  void OnDestroy() override {
    if (engine::Engine::HasCurrent())
      engine::Engine::Current().Scenes().SceneLoaded.Remove(sceneLoaded_);
  }
  void OnApplicationQuit() override { _instance = nullptr; }

 protected:
  static inline engine::Ref<T> _instance;

 private:
  engine::EventToken sceneLoaded_;
};

}  // namespace Support::Extensions
