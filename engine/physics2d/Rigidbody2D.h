#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Body2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A 2D body simulated in its scene's world; the colliders on its object and below join it.
// Disabling it (or its object) takes it out of the simulation, keeping its state. Angles are
// in degrees; forces and torques in Box2D's units (newtons, newton-metres).
class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return settings_.type; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return settings_.type == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic);

  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float GravityScale() const { return settings_.gravityScale; }
  void SetGravityScale(float scale);
  float Mass() const { return settings_.mass; }
  void SetMass(float mass);
  float Drag() const { return settings_.drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float drag);
  bool FreezeRotation() const { return settings_.freezeRotation; }
  void SetFreezeRotation(bool freeze);

  // The simulated pose.
  Vector2 Position() const;
  float Rotation() const;

  // Forces need a simulated body; without one they do nothing.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  struct Settings {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vector2 velocity;
    float angularVelocity = 0;
    float gravityScale = 1;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
  };
  // Gives a new body the settings made before it existed.
  void Apply();
  // Re-applies the mass after the shapes changed.
  void OnCollidersChanged();
  void AdoptColliders();
  std::vector<Collider2D*> AttachedColliders() const;

  Settings settings_;
  std::unique_ptr<Body2D> body_;
};

}  // namespace engine
