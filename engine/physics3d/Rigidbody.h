#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Body3D;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags; combine with |.
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A 3D body simulated in its scene's world; the colliders on its object and below move with
// it. A kinematic body goes where its transform is put, pushing dynamic ones. Disabling it (or
// its object) takes it out of the simulation, keeping its state. Angular velocity is in radians
// per second.
class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 radiansPerSecond);
  float Mass() const { return settings_.mass; }
  void SetMass(float mass);
  float Drag() const { return settings_.drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return settings_.useGravity; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return settings_.kinematic; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints Constraints() const { return settings_.constraints; }
  void SetConstraints(RigidbodyConstraints constraints);

  // The simulated pose.
  Vector3 Position() const;
  Quaternion Rotation() const;

  // Forces need a simulated body; without one they do nothing.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider;
  struct Settings {
    Vector3 velocity;
    Vector3 angularVelocity;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
  };
  // Gives a new body the settings made before it existed.
  void Apply();
  void ApplyDamping();
  void ApplyGravity();
  void ApplyConstraints();
  void AdoptColliders();
  bool Join(Collider& collider);
  void Leave(Collider& collider);
  Body3D& Triggers();

  Settings settings_;
  std::unique_ptr<Body3D> body_;
  // Its triggers while it has solid colliders too; without those they ride on body_ itself.
  std::unique_ptr<Body3D> triggers_;
};

}  // namespace engine
