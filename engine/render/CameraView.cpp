/*
 * Converts points between world, viewport and screen by measuring along the camera's axes, without
 * matrices. The screen functions only rescale the viewport ones, and both directions share
 * HalfHeightAt, which keeps them inverse to each other wherever the view has a height.
 */
#include "engine/render/CameraView.h"

namespace engine {

float CameraView::HalfHeightAt(float depth) const {
  return orthographic ? orthographicSize : depth * tanHalfFieldOfView;
}

Vector3 CameraView::WorldToViewport(Vector3 world) const {
  const Vector3 offset = world - position;
  const float depth = Vector3::Dot(offset, forward);
  const float halfHeight = HalfHeightAt(depth);
  // In perspective a point level with the camera has depth 0 and would divide by zero, so it is
  // put mid-view.
  if (halfHeight == 0.0f) return {0.5f, 0.5f, depth};
  // In perspective a negative depth flips both offsets, so a point behind the camera lands
  // mirrored; its z shows this.
  return {0.5f + Vector3::Dot(offset, right) / (2.0f * halfHeight * aspect),
          0.5f + Vector3::Dot(offset, up) / (2.0f * halfHeight), depth};
}

Vector3 CameraView::ViewportToWorld(Vector3 viewport) const {
  const float halfHeight = HalfHeightAt(viewport.z);
  return position + right * ((viewport.x - 0.5f) * 2.0f * halfHeight * aspect) +
         up * ((viewport.y - 0.5f) * 2.0f * halfHeight) + forward * viewport.z;
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
  const Vector3 viewport = WorldToViewport(world);
  return {viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z};
}

Vector3 CameraView::ScreenToWorld(Vector3 screen) const {
  return ViewportToWorld({screen.x / pixelWidth, screen.y / pixelHeight, screen.z});
}

Ray CameraView::ViewportRay(Vector2 viewport) const {
  const Vector3 onNearPlane = ViewportToWorld({viewport.x, viewport.y, nearClip});
  // Perspective rays fan out from the position, while orthographic ones run parallel.
  const Vector3 direction = orthographic ? forward : (onNearPlane - position).Normalized();
  return {onNearPlane, direction};
}

}  // namespace engine
