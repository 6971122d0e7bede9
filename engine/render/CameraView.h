#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

// A camera's pose and projection frozen for one frame, so that projecting many points does not
// walk the transform hierarchy each time. Viewport points run from (0, 0) at the bottom-left to
// (1, 1) at the top-right; their z is the distance in front of the camera along its forward axis.
struct CameraView {
  Vector3 position;
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Vector3 forward{0, 0, 1};
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  float tanHalfFieldOfView = 0.577350f;
  float aspect = 1;  // width / height
  float pixelWidth = 1;
  float pixelHeight = 1;
  float nearClip = 0.3f;
  float farClip = 1000;

  Vector3 WorldToViewport(Vector3 world) const;
  Vector3 ViewportToWorld(Vector3 viewport) const;
  Vector3 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector3 screen) const;
  Ray ViewportRay(Vector2 viewport) const;
  // Depth along the forward axis, larger is farther.
  float Depth(Vector3 world) const { return Vector3::Dot(world - position, forward); }

 private:
  // Half the view's height in world units at the given depth.
  float HalfHeightAt(float depth) const;
};

}  // namespace engine
