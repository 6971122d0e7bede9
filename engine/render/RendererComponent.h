#pragma once

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// What sprite and mesh renderers share: the enabled flag, sorting, the material and world
// bounds. Within one sorting layer, lower orders draw first; ties go far to near.
class RendererComponent : public Component {
 public:
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Shared with every renderer that was given the same material.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the first call copies the shared one, so changing it leaves
  // other renderers alone.
  Material& GetMaterial();

  // World space.
  virtual Bounds GetBounds() const = 0;

 private:
  bool enabled_ = true;
  bool ownsMaterial_ = false;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
