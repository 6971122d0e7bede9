/*
 * Declares the base of attachable components, which reach their object through a back pointer.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Components never outlive their object.
class Component : public Object {
 public:
  // Not usable in a component's constructor: AddComponent constructs first and attaches
  // afterwards.
  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  const std::string& GetName() const override;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  template <typename T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentType;
  static constexpr std::size_t kNoTypeIndex = ~std::size_t{0};
  GameObject* gameObject_ = nullptr;
  // Cached by ComponentType through a const reference, hence mutable.
  mutable std::size_t typeIndex_ = kNoTypeIndex;
};

}  // namespace engine
