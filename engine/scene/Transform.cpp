/*
 * Derives world poses from local values and answers questions about the hierarchy. The local
 * values are the source: Pose combines them with the parent's pose and caches the result, and
 * Invalidate marks a subtree for recomputing. World-space setters convert into the parent's space
 * and store through Assign, which invalidates. Changes of parent go to World, since they can also
 * alter an object's scene and activity.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Vector3 Divide(Vector3 v, Vector3 scale) {
  // An axis scaled to zero cannot be undone, so it yields 0 instead of infinity or NaN.
  auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safe(v.x, scale.x), safe(v.y, scale.y), safe(v.z, scale.z)};
}

}  // namespace

const Transform::WorldPose& Transform::Pose() const {
  if (!poseStale_) return pose_;
  if (parent_) {
    // Asking the parent first refreshes everything above, so a fresh pose never sits below a stale
    // one. With an unrotated parent at x = 10 and scale 2, local x = 3 gives 10 + 2 * 3 = 16.
    const WorldPose& up = parent_->Pose();
    pose_ = {up.position + up.rotation * Vector3::Scale(up.scale, localPosition_),
             up.rotation * localRotation_, Vector3::Scale(up.scale, localScale_)};
  } else {
    pose_ = {localPosition_, localRotation_, localScale_};
  }
  poseStale_ = false;
  return pose_;
}

void Transform::Invalidate() {
  if (poseStale_) return;
  poseStale_ = true;
  for (Transform* child : children_) child->Invalidate();
}

Vector3 Transform::Position() const {
  return Pose().position;
}

void Transform::SetPosition(Vector3 position) {
  Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  return Pose().rotation;
}

void Transform::SetRotation(Quaternion rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left to recover the
  // local part.
  Assign(localRotation_,
         (parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation).Normalized());
}

Vector3 Transform::LossyScale() const {
  return Pose().scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const WorldPose& pose = Pose();
  return pose.position + pose.rotation * Vector3::Scale(pose.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldPose& pose = Pose();
  // Undoes TransformPoint in reverse order: offset, rotation, then scale. With a parent at 10
  // scaled by 2, 16 becomes 6 and then 3.
  return Divide(Quaternion::Inverse(pose.rotation) * (world - pose.position), pose.scale);
}

Vector3 Transform::TransformVector(Vector3 local) const {
  const WorldPose& pose = Pose();
  return pose.rotation * Vector3::Scale(pose.scale, local);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // TransformDirection applies no scale, so a Self move of 1 covers one world unit on a scaled
  // object too.
  SetPosition(Position() +
              (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion delta = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // A delta on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * Rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion delta = Quaternion::AngleAxis(degrees, axis);
  // Turning both the offset and the orientation by the same delta keeps the same side facing the
  // point.
  SetPosition(point + delta * (Position() - point));
  SetRotation(delta * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  const Vector3 direction = target - Position();
  // A target at the object's own position gives no direction, so the rotation is left as it is.
  if (direction.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  World::Current().SetParent(*this, parent, worldPositionStays);
}

Transform& Transform::GetRoot() {
  Transform* root = this;
  while (root->parent_) root = root->parent_;
  return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself; World::SetParent relies
  // on that to refuse self-parenting.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

bool Transform::PartOfUi() const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t->uiElement_) return true;
  }
  return false;
}

bool Transform::TouchesUi() const {
  return PartOfUi() || UiBelow();
}

bool Transform::UiBelow() const {
  return std::any_of(children_.begin(), children_.end(),
                     [](const Transform* child) { return child->uiElement_ || child->UiBelow(); });
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Only direct children are compared with the head. For "a/b", each child named "a" is searched
  // for "b" in turn, so a first "a" without it does not end the search.
  for (Transform* child : children_) {
    if (child->GetName() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  // Each SetParent call removes an entry from children_, so the loop runs over a copy.
  for (Transform* child : std::vector(children_)) child->SetParent(nullptr);
}

std::vector<Transform*>& Transform::Siblings() const {
  // Transforms without a parent are siblings among their scene's roots.
  return parent_ ? parent_->children_ : GetGameObject().GetScene().roots_;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The count excludes this transform, which was just taken out. With four siblings it is 3, so 3,
  // 9 and -1 all place it last.
  const auto count = static_cast<int>(siblings.size());
  const int clamped = index < 0 || index > count ? count : index;
  siblings.insert(siblings.begin() + clamped, this);
  if (PartOfUi()) UiRevision::BumpStructure();
}

}  // namespace engine
