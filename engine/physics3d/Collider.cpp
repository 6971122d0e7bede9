/*
 * Moves a collider in and out of simulation, either as part of a rigidbody's body or in a static
 * or trigger body it owns. Rebuild does both, so it also picks the rigidbody anew.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  Detach();
}

void Collider::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  Rebuild();
}

void Collider::Rebuild() {
  Detach();
  Attach();
}

void Collider::Attach() {
  if (!IsActiveAndEnabled() || simulated_) return;
  Rigidbody* rigidbody = GetGameObject().GetComponentInParent<Rigidbody>();
  // A rigidbody without a body cannot be joined, so the collider stands alone.
  if (rigidbody && !rigidbody->body_) rigidbody = nullptr;
  if (rigidbody) {
    simulated_ = rigidbody->Join(*this);
    if (simulated_) rigidbody_ = rigidbody;
    // A refused join leaves the collider unsimulated, with no fallback to its own body.
    return;
  }
  auto& world = Physics3DSystem::Current().WorldOf(GetGameObject().GetScene());
  const BodyKind3D kind = isTrigger_ ? BodyKind3D::Trigger : BodyKind3D::Static;
  ownBody_ = std::make_unique<Body3D>(world, GetTransform(), nullptr, kind);
  simulated_ = ownBody_->Add(*this);
  if (!simulated_) ownBody_.reset();
}

// Harmless when nothing is attached, so the destructor and Rebuild can call it freely.
void Collider::Detach() {
  if (rigidbody_) rigidbody_->Leave(*this);
  rigidbody_ = nullptr;
  ownBody_.reset();
  simulated_ = false;
}

}  // namespace engine
