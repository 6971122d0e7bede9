/*
 * Lets renderers share a material until one of them asks for its own.
 */
#include "engine/render/RendererComponent.h"

namespace engine {

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // The next GetMaterial call copies again.
  ownsMaterial_ = false;
}

Material& RendererComponent::GetMaterial() {
  if (!ownsMaterial_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

}  // namespace engine
