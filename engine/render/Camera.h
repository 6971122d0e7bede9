#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Looks along its transform's forward axis. Screen points are pixels from the bottom-left corner
// of the screen, y up; viewport points run from 0 to 1 over the screen. The z of a screen or
// viewport point is the distance in front of the camera.
class Camera : public Behaviour {
 public:
  // The first active camera tagged "MainCamera", else the first active camera, else none.
  static Camera* Main();

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float distance) { nearClip_ = distance; }
  float FarClipPlane() const { return farClip_; }
  void SetFarClipPlane(float distance) { farClip_ = distance; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }

  // Width over height: the screen's, unless set.
  float Aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_.reset(); }
  int PixelWidth() const;
  int PixelHeight() const;

  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorld(screen); }
  Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewport(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return View().ViewportToWorld(viewport); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // The pose and projection as of now.
  CameraView View() const;

 private:
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float nearClip_ = 0.3f;
  float farClip_ = 1000;
  Color background_{0.192f, 0.302f, 0.475f, 1};
  std::optional<float> aspectOverride_;
};

}  // namespace engine
