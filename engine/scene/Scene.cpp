/*
 * Builds a scene's identity and turns its stored root transforms into a fresh list of game
 * objects, kept in root order.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, std::string key)
    : name_(std::move(name)), buildIndex_(buildIndex), key_(std::move(key)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (Transform* root : roots_) roots.push_back(&root->GetGameObject());
  return roots;
}

}  // namespace engine
