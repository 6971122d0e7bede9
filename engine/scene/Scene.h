#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A loaded scene: owns its objects. Build index -1 for scenes loaded by key and for the
// scene of persistent objects.
class Scene final : public Object {
 public:
  ~Scene() override;
  const std::string& GetName() const override { return name_; }
  int BuildIndex() const { return buildIndex_; }
  const std::string& Key() const { return key_; }
  bool IsLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int RootCount() const { return static_cast<int>(roots_.size()); }
  // Every object of the scene, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

 private:
  friend class World;
  friend class Transform;
  Scene(std::string name, int buildIndex, std::string key);

  std::string name_;
  int buildIndex_;
  std::string key_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace engine
