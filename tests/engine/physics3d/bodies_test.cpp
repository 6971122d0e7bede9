/*
 * Checks 3D rigidbodies and shapes against values worked out by hand. Tests set gravity, place
 * objects through the fixture and run frames of 1/60 s, so that 30 frames make half a second, then
 * read velocity, position or sleep state. Shapes that cannot be simulated are expected to leave a
 * log line and to let later frames run.
 */
#include <gmock/gmock.h>

#include "engine/physics3d/CapsuleCollider.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;

TEST_F(Physics3DTest, ForceModesChangeVelocityAsTheirUnitsSay) {
  Physics::SetGravity({0, 0, 0});
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one 1/60 s step, mass 2, push 60
  };
  // Force gives 60 / 2 / 60 = 0.5 and Acceleration leaves out the mass, 60 / 60 = 1. Impulse
  // leaves out the time, 60 / 2 = 30, and VelocityChange leaves out both.
  const Case cases[] = {{ForceMode::Force, 0.5f},
                        {ForceMode::Acceleration, 1},
                        {ForceMode::Impulse, 30},
                        {ForceMode::VelocityChange, 60}};
  for (const Case& c : cases) {
    auto* body = Ball("Ball", {0, 0, 0})->GetComponent<Rigidbody>();
    body->SetMass(2);
    body->AddForce({60, 0, 0}, c.mode);
    Frames(1);
    EXPECT_NEAR(body->Velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
    // Removed at once because the next case creates its ball at the same point, where a leftover
    // would collide with it.
    DestroyImmediate(&body->GetGameObject());
  }
}

TEST_F(Physics3DTest, GravityIsPerSceneAndCanBeSwitchedOffPerBody) {
  Physics::SetGravity({0, -120, 0});
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -120, 0));
  auto* falling = Ball("Falling", {0, 100, 0})->GetComponent<Rigidbody>();
  auto* floating = Ball("Floating", {5, 100, 0})->GetComponent<Rigidbody>();
  floating->SetUseGravity(false);
  Frames(30);
  // Half a second at -120 gives -60.
  EXPECT_NEAR(falling->Velocity().y, -60, 0.5f);
  EXPECT_EQ(floating->Velocity().y, 0);
  Scene& other = World::Current().CreateScene("Other", -1, "");
  // The new scene starts with the default gravity, untouched by the value set above for the
  // current one.
  EXPECT_EQ(Physics::Gravity(other), Vector3(0, -9.81f, 0));
}

TEST_F(Physics3DTest, ConstraintsFreezeTheNamedAxes) {
  Physics::SetGravity({0, -10, 0});
  auto* body = Ball("Ball", {0, 10, 0}, {3, 0, 0})->GetComponent<Rigidbody>();
  body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotation);
  body->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
  Frames(30);
  EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 10);
  // The free x axis still moves, 3 * 0.5 = 1.5, so the constraints hold back only what they name.
  EXPECT_NEAR(body->GetTransform().Position().x, 1.5f, 0.01f);
  EXPECT_EQ(body->GetTransform().Rotation(), Quaternion::Identity());
}

TEST_F(Physics3DTest, AMovedOrReparentedObjectTeleportsItsBody) {
  Physics::SetGravity({0, 0, 0});
  GameObject* ball = Ball("Ball", {0, 0, 0});
  ball->GetTransform().SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_EQ(ball->GetComponent<Rigidbody>()->Position(), Vector3(5, 0, 0));
  GameObject* holder = GameObject::Create("Holder");
  holder->GetTransform().SetPosition({0, 7, 0});
  // Passing false keeps the local position (5, 0, 0), so the new parent at y = 7 shifts the world
  // position to (5, 7, 0) and the body must follow.
  ball->GetTransform().SetParent(&holder->GetTransform(), false);
  Frames(1);
  EXPECT_EQ(ball->GetComponent<Rigidbody>()->Position(), Vector3(5, 7, 0));
}

TEST_F(Physics3DTest, CapsuleAndBoxRestOnTheGroundAtTheirSize) {
  Box("Ground", {0, 0, 0}, {20, 1, 20});
  GameObject* capsule = GameObject::Create("Capsule");
  capsule->GetTransform().SetPosition({0, 3, 0});
  capsule->AddComponent<CapsuleCollider>();  // 2 high
  // With rotation frozen the capsule cannot tip over, so its centre height shows its full length.
  capsule->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
  GameObject* crate = Box("Crate", {5, 3, 0}, {1, 1, 1});
  crate->GetTransform().SetLocalScale({1, 2, 1});
  crate->GetComponent<BoxCollider>()->SetSize({1, 1, 1});
  crate->AddComponent<Rigidbody>();
  Frames(120);
  // Both shapes are 2 high, the crate through its y scale, so their centres rest 1 above the
  // ground's top at 0.5.
  EXPECT_NEAR(capsule->GetTransform().Position().y, 1.5f, 0.05f);
  EXPECT_NEAR(crate->GetTransform().Position().y, 1.5f, 0.05f);
  Frames(240);
  EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping()) << "at rest it falls asleep";
}

TEST_F(Physics3DTest, BadShapesAreLoggedAndLeftOut) {
  GameObject* object = GameObject::Create("Bad");
  auto* mesh = object->AddComponent<MeshCollider>();
  // Index 2 names a third vertex, but the mesh has only two.
  mesh->SetMesh({{{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}});
  EXPECT_TRUE(
      Log::Contains("Bad: a mesh collider needs triangles whose indices name its vertices"));
  EXPECT_FALSE(mesh->IsSimulated());
  GameObject* moving = Ball("Moving", {0, 0, 0});
  // Ball has already added a dynamic rigidbody, so this well-formed mesh is refused for its body
  // and not for its shape.
  moving->AddComponent<MeshCollider>()->SetMesh(RingSectorMesh(1, 2, 1, 0, 90));
  EXPECT_TRUE(Log::Contains("Moving: a mesh collider cannot move with a dynamic rigidbody"));
  // An inner radius of 2 around an outer radius of 1 leaves no ring, so building the mesh throws
  // instead of logging.
  EXPECT_THROW(RingSectorMesh(2, 1, 1, 0, 90), std::invalid_argument);
  Frames(5);
}
