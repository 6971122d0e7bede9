#pragma once

#include <stdexcept>
#include <string>

#include "app/Support/Extensions/PersistentMarker.h"
#include "app/Support/Extensions/TypeName.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace Support::UIHelperScripts {

// The one live overlay of class T, found in the loaded scenes or made from T's object template
// under T's persistent container. T derives from it and names them: kContainerName,
// kTemplatePath, and kSpawnedByInstance (whether handing out the instance also sets the spawned
// flag).
template <typename T>
class OverlayInstance {
 public:
  static T* Instance() {
    State& state = Static();
    if (!state._instance) {
      state._instance = Locate();
      state._instance->GetTransform().SetParent(&Container()->GetTransform());
    }
    if constexpr (T::kSpawnedByInstance) state.isSpawnedAlready = true;
    return state._instance.Get();
  }
  static void SetInstance(T* instance) { Static()._instance = instance; }

  static engine::GameObject* Container() {
    State& state = Static();
    if (state._container) return state._container.Get();
    engine::GameObject* container = engine::GameObject::Find(T::kContainerName);
    if (!container) {
      container = engine::GameObject::Create(T::kContainerName);
      container->AddComponent<PersistentMarker>();
    }
    state._container = container;
    return container;
  }
  static void SetContainer(engine::GameObject* container) { Static()._container = container; }

  static bool IsSpawnedAlready() { return Static().isSpawnedAlready; }

 protected:
  // When an overlay is created: a copy made while one is already spawned removes itself at the
  // end of the frame.
  static void Claim(T& created) {
    State& state = Static();
    if (state.isSpawnedAlready) {
      engine::Log::Info("Deleting duplicate");
      engine::Destroy(&created.GetGameObject());
    }
    state.isSpawnedAlready = true;
  }

 private:
  // Kept by the running engine: an app run is one engine's life.
  struct State {
    engine::Ref<T> _instance;
    engine::Ref<engine::GameObject> _container;
    bool isSpawnedAlready = false;
  };
  static State& Static() { return engine::Engine::Current().Subsystem<State>(); }

  static T* Locate() {
    if (T* found = engine::FindObjectOfType<T>()) return found;
    const engine::ObjectTemplate* source = engine::Resources::LoadTemplate(T::kTemplatePath);
    if (!source) throw std::logic_error(std::string("No object template at ") + T::kTemplatePath);
    engine::GameObject* object = engine::Instantiate(*source, &Container()->GetTransform());
    T* made = object->GetComponent<T>();
    if (!made) {
      engine::Destroy(object);
      throw std::logic_error(std::string("The object template at ") + T::kTemplatePath +
                             " carries no " + Extensions::TypeName::Simple(typeid(T)));
    }
    object->SetName(Extensions::TypeName::Simple(typeid(T)));
    return made;
  }
};

}  // namespace Support::UIHelperScripts
