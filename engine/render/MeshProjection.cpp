#include "engine/render/MeshProjection.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

using Row = std::array<double, 4>;

Row Plane(Vector3 axis, Vector3 eye, double scale) {
  const double along = static_cast<double>(axis.x) * eye.x + static_cast<double>(axis.y) * eye.y +
                       static_cast<double>(axis.z) * eye.z;
  return {scale * axis.x, scale * axis.y, scale * axis.z, -scale * along};
}

std::array<double, 3> Cross(const double* a, const double* b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

MeshProjection::MeshProjection(const CameraView& view) {
  const double halfHeight = view.orthographic ? view.orthographicSize : view.tanHalfFieldOfView;
  const double n = view.nearClip, f = view.farClip;
  camera_[0] = Plane(view.right, view.position, 1 / (halfHeight * view.aspect));
  camera_[1] = Plane(view.up, view.position, -1 / halfHeight);
  const Row depth = Plane(view.forward, view.position, 1);
  // Depth maps to device z as GL's own projections map it.
  const double scale = view.orthographic ? 2 / (f - n) : (f + n) / (f - n);
  const double shift = view.orthographic ? -2 * n / (f - n) - 1 : -2 * f * n / (f - n);
  camera_[2] = {scale * depth[0], scale * depth[1], scale * depth[2], scale * depth[3] + shift};
  camera_[3] = view.orthographic ? Row{0, 0, 0, 1} : depth;
}

MeshProjection::Maps MeshProjection::For(const std::array<float, 12>& model) const {
  std::array<double, 12> m;
  for (std::size_t i = 0; i < 12; ++i) m[i] = model[i];
  Maps maps;
  for (std::size_t row = 0; row < 4; ++row) {
    const Row& c = camera_[row];
    for (std::size_t column = 0; column < 4; ++column) {
      const double* axis = m.data() + 3 * column;
      double value = c[0] * axis[0] + c[1] * axis[1] + c[2] * axis[2];
      if (column == 3) value += c[3];
      maps.clip[column * 4 + row] = static_cast<float>(value);
    }
  }
  // The cofactors: the inverse's transpose up to a positive factor times the determinant's sign.
  const double *x = m.data(), *y = m.data() + 3, *z = m.data() + 6;
  const std::array<std::array<double, 3>, 3> columns{Cross(y, z), Cross(z, x), Cross(x, y)};
  for (std::size_t column = 0; column < 3; ++column)
    for (std::size_t row = 0; row < 3; ++row)
      maps.normals[column * 3 + row] = static_cast<float>(columns[column][row]);
  return maps;
}

bool MeshProjection::Misses(const Maps& maps, const Bounds& local) {
  const Vector3 low = local.Min(), high = local.Max();
  const auto& m = maps.clip;
  // Each of the six sides of the view, as w - x >= 0, w + x >= 0 and so on, is a linear test in
  // clip space: the box misses the view when all its corners fail the same one.
  int outside[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                    corner & 4 ? high.z : low.z};
    float clip[4];
    for (std::size_t row = 0; row < 4; ++row)
      clip[row] = m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row];
    for (int axis = 0; axis < 3; ++axis) {
      outside[2 * axis] += clip[3] - clip[axis] < 0;
      outside[2 * axis + 1] += clip[3] + clip[axis] < 0;
    }
  }
  return std::find(std::begin(outside), std::end(outside), 8) != std::end(outside);
}

}  // namespace engine
