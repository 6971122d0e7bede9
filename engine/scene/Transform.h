#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRevision.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, relative to its parent. Every object has exactly
// one, created with it. Children are kept in sibling order.
class Transform final : public Component {
 public:
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { Assign(localPosition_, position); }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { Assign(localRotation_, rotation.Normalized()); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { Assign(localRotation_, Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { Assign(localScale_, scale); }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // Product of the scales up the hierarchy; exact when no parent both rotates and scales unevenly.
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(Rotation()) * world;
  }
  Vector3 TransformVector(Vector3 local) const;

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());

  Transform* GetParent() const { return parent_; }
  // Keeps the world pose unless worldPositionStays is false, in which case the local values stay.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& GetRoot();
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

  // Whether this transform or one above it belongs to the UI, so that a change here can move,
  // resize, show or hide a UI element.
  bool PartOfUi() const;
  // Whether a change to this subtree can reach the UI: part of it lies in or above the UI.
  bool TouchesUi() const;

 private:
  friend class World;
  friend class RectTransform;
  std::vector<Transform*>& Siblings() const;
  bool UiBelow() const;
  // A change to a pose the UI's layout depends on is counted, so the UI lays out again.
  template <typename T>
  void Assign(T& field, const T& value) {
    if ((uiHolder_ || uiLaidOut_) && field != value) UiRevision::Bump();
    field = value;
    Invalidate();
  }

  // The UI's own placement: no size or layout depends on it, so it is not counted.
  void PlaceForUi(Vector3 position) {
    localPosition_ = position;
    Invalidate();
  }

  // The pose in the world, kept until this transform or one above it changes. A stale pose has
  // only stale ones below it, so marking a subtree stops at the first stale transform.
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  const WorldPose& Pose() const;
  void Invalidate();

  // A UI rectangle, or what holds a canvas.
  bool uiElement_ = false;
  // Holds a root canvas, whose placement depends on every pose up to here.
  bool uiHolder_ = false;
  // Placed by a layout group, which puts it back after a move.
  bool uiLaidOut_ = false;
  mutable bool poseStale_ = true;
  mutable WorldPose pose_;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
