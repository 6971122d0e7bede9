/*
 * Hands creation, activation, attachment and destruction to the current world, and implements the
 * searches over objects. Lookups by name or tag scan the world's objects, while VisitHierarchy
 * walks one object's subtree for the component templates in the header.
 */
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  return World::Current().CreateGameObject(std::move(name));
}

void GameObject::SetActive(bool active) {
  World::Current().SetActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  World::Current().AttachComponent(*this, std::move(component));
}

bool GameObject::VisitHierarchy(bool includeInactive,
                                const std::function<bool(GameObject&)>& visit) const {
  auto& self = const_cast<GameObject&>(*this);
  // An inactive object ends the walk for its whole subtree, not just for itself.
  if (!includeInactive && !activeInHierarchy_) return false;
  if (visit(self)) return true;
  for (Transform* child : transform_->Children()) {
    // A true result passes up through every level, so one match stops the entire walk.
    if (child->GetGameObject().VisitHierarchy(includeInactive, visit)) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  World::Current().ForEachObject([&](GameObject& object) {
    // The visitor can't end the scan; testing found keeps the first match while the rest are still
    // visited.
    if (!found && object.ActiveInHierarchy() && object.GetName() == name) found = &object;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  const auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  World::Current().ForEachObject([&](GameObject& object) {
    if (object.ActiveInHierarchy() && object.CompareTag(tag)) found.push_back(&object);
  });
  return found;
}

void Destroy(Object* object, float delay) {
  // A negative delay counts as 0. At game time 10, a delay of 2.5 gives 12.5 and a delay of -2
  // gives 10.
  World::Current().Destroy(object, Time::GameTimeAsDouble() + std::max(0.0f, delay));
}

void DestroyImmediate(Object* object) {
  World::Current().DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) World::Current().DontDestroyOnLoad(*object);
}

}  // namespace engine
