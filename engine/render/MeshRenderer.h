#pragma once

#include "engine/render/RendererComponent.h"

namespace engine {

class Mesh;

// Draws the mesh of the object's mesh filter, flat shaded in its material's colour.
class MeshRenderer : public RendererComponent {
 public:
  // The filter's mesh, or none.
  const Mesh* DrawnMesh() const;
  // Empty, at the object's position, when there is no mesh.
  Bounds GetBounds() const override;
};

}  // namespace engine
