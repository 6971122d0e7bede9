#pragma once

#include <array>

#include "engine/render/Bounds.h"
#include "engine/render/CameraView.h"

namespace engine {

// A camera's projection composed with a mesh's local-to-world map on the CPU, in double precision
// so that a mesh hundreds of units from the origin keeps its precision: the clip map puts a local
// point where CameraView::WorldToScreen puts its world point, with rows turned top-down; the
// normal map turns a local face normal into one pointing the same way in the world (not of unit
// length; mirrored maps keep the winding's side).
class MeshProjection {
 public:
  struct Maps {
    std::array<float, 16> clip;    // column-major, as GL takes it
    std::array<float, 9> normals;  // column-major
  };

  MeshProjection() = default;
  explicit MeshProjection(const CameraView& view);

  // The model map as three axis columns, then the position.
  Maps For(const std::array<float, 12>& model) const;
  // Whether a local box lies wholly outside the view, so that nothing inside it can show.
  static bool Misses(const Maps& maps, const Bounds& local);

 private:
  std::array<std::array<double, 4>, 4> camera_{};  // rows, over world points
};

}  // namespace engine
