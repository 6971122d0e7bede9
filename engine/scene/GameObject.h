#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
struct ObjectTemplate;

// A named object in a scene, with a transform and any number of components.
class GameObject final : public Object {
 public:
  // Made in the scene that new objects go to: the scene being built, else the active scene.
  static GameObject* Create(std::string name = "New Game Object");
  ~GameObject() override;

  const std::string& GetName() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }
  // The template this object was built from, if any; instantiating the object builds anew.
  const ObjectTemplate* SourceTemplate() const { return template_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = ComponentType::As<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = ComponentType::As<T>(component.get())) found.push_back(match);
    }
    return found;
  }
  // This object first, then its children depth first in sibling order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](GameObject& object) {
      found = object.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&](GameObject& object) {
      for (T* component : object.GetComponents<T>()) found.push_back(component);
      return false;
    });
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->GetParent()) {
      if (T* component = t->GetGameObject().GetComponent<T>()) return component;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Active objects only, across every loaded scene.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend struct Resources;
  GameObject(std::string name, Scene& scene);
  void Attach(std::unique_ptr<Component> component);
  // Stops when visit returns true.
  bool VisitHierarchy(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  std::uint64_t sceneArrival_ = 0;  // order among its scene's objects
  Scene* scene_;
  Transform* transform_ = nullptr;
  const ObjectTemplate* template_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Every live component of type T in the loaded scenes, in scene order, then in order of their
// objects' arrival in the scene. Found through a registry kept as components come and go.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false);

// Marks for destruction at the end of the frame, or delay seconds of game time later.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once, running the disable and destroy hooks.
void DestroyImmediate(Object* object);
// Moves the object's root into the scene that survives single-mode loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

#include "engine/scene/World.h"

template <typename T>
std::vector<T*> engine::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (Component* component : World::Current().ComponentsOfType(
           ComponentRegistry::SlotOf<T>(), &ComponentRegistry::Matches<T>, includeInactive))
    found.push_back(ComponentType::As<T>(component));
  return found;
}

template <typename T>
T* engine::FindObjectOfType(bool includeInactive) {
  return ComponentType::As<T>(World::Current().FirstComponentOfType(
      ComponentRegistry::SlotOf<T>(), &ComponentRegistry::Matches<T>, includeInactive));
}
