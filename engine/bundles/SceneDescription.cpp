/*
 * Creates game objects from a JSON description, walking it depth first. Build checks the outer
 * shape and starts each top-level object without a parent; BuildObject makes one object, then
 * calls itself for the children, so a parent exists before its children attach to it.
 */
#include "engine/bundles/SceneDescription.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace engine {

void SceneDescription::Build(const nlohmann::json& description) {
  const auto objects = description.find("objects");
  // find returns end() on a value that is not an object, so calling it ahead of this type check
  // does no harm.
  if (!description.is_object() || objects == description.end() || !objects->is_array())
    throw std::invalid_argument("a scene description is an object with an \"objects\" list");
  for (const auto& object : *objects) BuildObject(object, nullptr);
}

void SceneDescription::BuildObject(const nlohmann::json& object, Transform* parent) {
  if (!object.is_object() || !object.contains("name") || !object["name"].is_string())
    throw std::invalid_argument("every described object has a name");
  GameObject* made = GameObject::Create(object["name"].get<std::string>());
  if (parent) made->GetTransform().SetParent(parent, false);
  // Position is optional: without the key the transform is left as it was after creation and
  // parenting.
  if (const auto at = object.find("position"); at != object.end()) {
    if (!at->is_array() || at->size() != 3)
      throw std::invalid_argument("a position is a list of three numbers");
    made->GetTransform().SetLocalPosition(
        Vector3{(*at)[0].get<float>(), (*at)[1].get<float>(), (*at)[2].get<float>()});
  }
  if (const auto children = object.find("children"); children != object.end()) {
    if (!children->is_array()) throw std::invalid_argument("children are a list");
    for (const auto& child : *children) BuildObject(child, &made->GetTransform());
  }
}

}  // namespace engine
