#pragma once

#include "engine/app/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Shared {

// One T per scene: found in the loaded scenes on first use, or made on an object named
// "Controller". A second T that wakes while one is stored removes its own object. Subclasses
// that override Awake call this class's version.
template <typename T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    engine::Ref<T>& instance = Slot();
    if (!instance) {
      T* found = engine::FindObjectOfType<T>(true);
      instance =
          found ? found : engine::GameObject::Create("Controller")->template AddComponent<T>();
    }
    return instance.Get();
  }

  void Awake() override {
    engine::Ref<T>& instance = Slot();
    if (!instance) {
      instance = static_cast<T*>(this);
    } else if (instance.Get() != this) {
      engine::Destroy(&GetGameObject());
    }
  }

 private:
  // Kept by the running engine, so that a stored instance never outlives its app run.
  struct Stored {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& Slot() { return engine::Engine::Current().Subsystem<Stored>().instance; }
};

}  // namespace Games::Shared
