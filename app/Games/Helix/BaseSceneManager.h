#pragma once

#include <typeinfo>

#include "app/Games/Helix/HelixNames.h"
#include "app/Support/Extensions/TypeName.h"
#include "engine/app/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Helix {

// The one T of the scene, found on first use. When the scene has none, the object named after
// T is used, or a copy of the ball template when there is no ball either.
template <typename T>
class BaseSceneManager : public engine::Behaviour {
 public:
  static T* Instance() {
    State& state = Static();
    // A ball swapped for another skin is only deactivated, so a cached instance must be live.
    if (state.s_instance && state.s_instance->IsActiveAndEnabled()) return state.s_instance.Get();
    if (T* found = engine::FindObjectOfType<T>()) return Cache(found);
    if (engine::FindObjectsOfType<T>(true).size() > 1) return nullptr;
    engine::GameObject* object =
        engine::GameObject::Find(Support::Extensions::TypeName::Simple(typeid(T)));
    if (!object && !engine::GameObject::Find(HelixNames::kBall) && state.BALL) {
      object = engine::Instantiate(*state.BALL);
    }
    return Cache(object ? object->GetComponent<T>() : nullptr);
  }

  static const engine::ObjectTemplate* BALL() { return Static().BALL; }
  static void SetBALL(const engine::ObjectTemplate* ball) { Static().BALL = ball; }

 private:
  // Kept by the running engine, which is one app run.
  struct State {
    engine::Ref<T> s_instance;
    const engine::ObjectTemplate* BALL = nullptr;
  };
  static State& Static() { return engine::Engine::Current().Subsystem<State>(); }
  static T* Cache(T* instance) {
    Static().s_instance = instance;
    return instance;
  }
};

}  // namespace Games::Helix
