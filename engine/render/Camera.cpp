/*
 * Answers projection queries from a camera's transform, its settings and the current screen size.
 * View gathers these into a CameraView afresh on each call, and the rays and world conversions go
 * through it, so code that projects many points can take one View and reuse it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"

namespace engine {

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : FindObjectsOfType<Camera>()) {
    if (!camera->IsEnabled()) continue;
    if (camera->CompareTag("MainCamera")) return camera;
    // Only a fallback: the loop goes on, since a tagged camera may still follow.
    if (!first) first = camera;
  }
  return first;
}

void Camera::SetFieldOfView(float degrees) {
  // Stays below 180 degrees, where the tangent in View would blow up, and above zero, where the
  // view would have no height.
  fieldOfView_ = std::clamp(degrees, 1e-3f, 179.0f);
}

int Camera::PixelWidth() const {
  // At least 1, because Aspect and ScreenToViewportPoint divide by the pixel sizes.
  return std::max(1, Screen::Width());
}

int Camera::PixelHeight() const {
  return std::max(1, Screen::Height());
}

float Camera::Aspect() const {
  // An override reshapes the projection only; pixel sizes still follow the screen.
  if (aspectOverride_) return *aspectOverride_;
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(PixelWidth()),
          viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // The point's z is dropped, as ViewportRay uses the near distance instead.
  return View().ViewportRay({viewport.x, viewport.y});
}

CameraView Camera::View() const {
  const Transform& transform = GetTransform();
  const Quaternion rotation = transform.Rotation();
  CameraView view;
  view.position = transform.Position();
  view.right = rotation * Vector3::Right();
  view.up = rotation * Vector3::Up();
  view.forward = rotation * Vector3::Forward();
  view.orthographic = orthographic_;
  view.orthographicSize = orthographicSize_;
  // Half the view's height per unit of depth: 60 degrees gives tan(30°), about 0.577.
  view.tanHalfFieldOfView = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  view.aspect = Aspect();
  view.pixelWidth = static_cast<float>(PixelWidth());
  view.pixelHeight = static_cast<float>(PixelHeight());
  view.nearClip = nearClip_;
  view.farClip = farClip_;
  return view;
}

}  // namespace engine
