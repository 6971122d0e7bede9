#pragma once

// The 2D and 3D physics behind one face, so that a test both kinds must pass is written once as
// a typed test. Positions and sizes are given in 3D; the 2D kind drops z.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics2d/Physics2DFixture.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

struct Physics2DKind {
  using Fixture = Physics2DTest;
  using Journal = ContactJournal2D;
  using Body = engine::Rigidbody2D;
  using BoxShape = engine::BoxCollider2D;
  static constexpr const char* kTooSmallCircle = "a 2D circle collider needs a positive radius";
  static constexpr bool kMovedKinematicKeepsItsVelocity = true;

  static engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
  static void SwitchOffGravity() { engine::Physics2D::SetGravity({0, 0}); }
  static void Weightless(Body& body) { body.SetGravityScale(0); }
  static void MakeKinematic(Body& body) { body.SetBodyType(engine::RigidbodyType2D::Kinematic); }
  static void SetBoxSize(BoxShape& box, engine::Vector3 size) { box.SetSize(Flat(size)); }
  // What a scaled body needs to touch a sensor: Box2D lets only dynamic bodies touch static ones.
  static void MakeScalable(Body&) {}
  static std::vector<float> SeededRun(std::uint32_t seed, int steps);
};

struct Physics3DKind {
  using Fixture = Physics3DTest;
  using Journal = ContactJournal3D;
  using Body = engine::Rigidbody;
  using BoxShape = engine::BoxCollider;
  static constexpr const char* kTooSmallCircle = "a sphere collider needs a positive radius";
  // Bullet gives a kinematic body moved by its transform the velocity of that motion.
  static constexpr bool kMovedKinematicKeepsItsVelocity = false;

  static void SwitchOffGravity() { engine::Physics::SetGravity({0, 0, 0}); }
  static void Weightless(Body& body) { body.SetUseGravity(false); }
  static void MakeKinematic(Body& body) { body.SetIsKinematic(true); }
  static void SetBoxSize(BoxShape& box, engine::Vector3 size) { box.SetSize(size); }
  static void MakeScalable(Body& body) { body.SetIsKinematic(true); }
  static std::vector<float> SeededRun(std::uint32_t seed, int steps);
};

template <typename Kind>
class PhysicsTest : public Kind::Fixture {
 protected:
  using Body = typename Kind::Body;

  engine::GameObject* Ball(const std::string& name, engine::Vector3 at,
                           engine::Vector3 velocity = {}) {
    if constexpr (std::is_same_v<Kind, Physics2DKind>) {
      return Kind::Fixture::Ball(name, Kind::Flat(at), Kind::Flat(velocity));
    } else {
      return Kind::Fixture::Ball(name, at, velocity);
    }
  }
  engine::GameObject* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size,
                          bool trigger = false) {
    if constexpr (std::is_same_v<Kind, Physics2DKind>) {
      return Kind::Fixture::Box(name, Kind::Flat(at), Kind::Flat(size), trigger);
    } else {
      return Kind::Fixture::Box(name, at, size, trigger);
    }
  }
  static Body& BodyOf(engine::GameObject& object) { return *object.GetComponent<Body>(); }
};

struct PhysicsKindNames {
  template <typename Kind>
  static std::string GetName(int) {
    return std::is_same_v<Kind, Physics2DKind> ? "Physics2D" : "Physics3D";
  }
};

using PhysicsKinds = testing::Types<Physics2DKind, Physics3DKind>;
TYPED_TEST_SUITE(PhysicsTest, PhysicsKinds, PhysicsKindNames);
