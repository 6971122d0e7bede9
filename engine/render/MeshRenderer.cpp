/*
 * Finds the mesh to draw through the object's MeshFilter on each call, and derives world bounds
 * from it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

const Mesh* MeshRenderer::DrawnMesh() const {
  const auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->GetMesh().get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
  const Transform& transform = GetTransform();
  const Mesh* mesh = DrawnMesh();
  if (!mesh || mesh->Vertices().empty()) return Bounds(transform.Position(), Vector3::Zero());
  const Bounds local = mesh->GetBounds();
  const Vector3 low = local.Min(), high = local.Max();
  // Starting from a transformed corner keeps unrelated points out of the box.
  Bounds bounds(transform.TransformPoint(low), Vector3::Zero());
  // Bits of corner pick the sides: 5 is high x, low y, high z.
  for (int corner = 1; corner < 8; ++corner) {
    bounds.Encapsulate(transform.TransformPoint(
        {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z}));
  }
  return bounds;
}

}  // namespace engine
