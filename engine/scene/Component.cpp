/*
 * Answers a component's transform, name and tag queries from its game object, so gameObject_ must
 * be set before these calls.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}
const std::string& Component::GetName() const {
  return gameObject_->GetName();
}
const std::string& Component::Tag() const {
  return gameObject_->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

}  // namespace engine
