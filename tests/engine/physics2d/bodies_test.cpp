/*
 * Checks 2D shapes, point queries and rigidbody motion against values worked out by hand. Most
 * tests place objects through the fixture, run a number of frames at 1/60 s each, so that 60
 * frames make one second, and read back the transform or the body. The point queries and the first
 * impulse check run without a frame in between, so they also require changes to take effect at
 * once.
 */
#include <gmock/gmock.h>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;

TEST_F(Physics2DTest, PointQueryFindsTheColliderUnderThePoint) {
  Box("Box", {0, 0}, {2, 2});
  Ball("Ball", {5, 0})->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  GameObject* shifted = Box("Shifted", {-5, 0}, {1, 1});
  shifted->GetComponent<BoxCollider2D>()->SetOffset({0, 3});
  GameObject* triangle = GameObject::Create("Triangle");
  triangle->GetTransform().SetPosition({0, 5, 0});
  triangle->AddComponent<PolygonCollider2D>()->SetPoints({{-1, 0}, {1, 0}, {0, 1}});
  GameObject* scaled = GameObject::Create("Scaled");
  scaled->GetTransform().SetPosition({10, 0, 0});
  scaled->GetTransform().SetLocalScale({4, 1, 1});
  scaled->AddComponent<BoxCollider2D>();
  struct Case {
    Vector2 point;
    const char* expected;  // null: nothing there
  };
  // Several points lie inside a shape's bounding box but outside the shape. (5.4, 0.4) is 0.57
  // from the ball's centre, over its 0.5 radius, and (0.9, 5.9) is beyond the triangle's slanted
  // side. The shifted box spans y 2.5 to 3.5, so its own origin is empty. The scaled box is 4 wide
  // and reaches x = 12.
  const Case cases[] = {{{0.9f, -0.9f}, "Box"},  {{5.4f, 0}, "Ball"},    {{5.4f, 0.4f}, nullptr},
                        {{-5, 3.4f}, "Shifted"}, {{-5, 0}, nullptr},     {{0, 5.5f}, "Triangle"},
                        {{0.9f, 5.9f}, nullptr}, {{11.9f, 0}, "Scaled"}, {{3, 3}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.point.x << ", " << c.point.y);
    Collider2D* found = Physics2D::OverlapPoint(c.point);
    EXPECT_EQ(found ? found->GetName() : "nothing", c.expected ? c.expected : "nothing");
  }
}

TEST_F(Physics2DTest, PointQuerySeesMovedAndDisabledColliders) {
  GameObject* box = Box("Box", {0, 0}, {1, 1});
  box->GetTransform().SetPosition({3, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({3, 0}), nullptr);
  box->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(Physics2DTest, InvalidShapesAreLoggedAndLeftOut) {
  GameObject* object = GameObject::Create("Bad");
  auto* polygon = object->AddComponent<PolygonCollider2D>();
  polygon->SetPoints({{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}});  // concave
  EXPECT_TRUE(
      Log::Contains("Bad: a 2D collider polygon needs 3 to 8 points forming a convex shape"));
  EXPECT_FALSE(polygon->IsSimulated());
  object->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}});
  EXPECT_TRUE(Log::Contains("Bad: a 2D edge collider needs at least 2 points"));
  // Stepping with the refused shapes still attached shows that the simulation runs on without
  // them.
  Frames(5);
}

TEST_F(Physics2DTest, EdgeHoldsABallFromAboveAndBelow) {
  GameObject* floor = GameObject::Create("Floor");
  floor->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
  GameObject* above = Ball("Above", {-2, 3});
  GameObject* below = Ball("Below", {2, -3});
  // Negative gravity scale makes this ball rise, so it presses against the edge from underneath.
  below->GetComponent<Rigidbody2D>()->SetGravityScale(-1);
  Frames(180);
  EXPECT_NEAR(above->GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(below->GetTransform().Position().y, -0.5f, 0.05f);
}

TEST_F(Physics2DTest, GravityDragAndGravityScaleShapeTheFall) {
  struct Case {
    float gravityScale, drag, expectedVelocity;
  };
  // After one second the speed is 9.81 times the gravity scale. With drag 1 it approaches 9.81 *
  // (1 - 1/e), about 6.2, and the 0.2 tolerance absorbs the error of stepping.
  const Case cases[] = {{1, 0, -9.81f}, {0, 0, 0}, {2, 0, -19.62f}, {1, 1, -6.2f}};
  for (const Case& c : cases) {
    auto* body = Ball("Ball", {0, 100})->GetComponent<Rigidbody2D>();
    body->SetGravityScale(c.gravityScale);
    body->SetDrag(c.drag);
    Frames(60);
    EXPECT_NEAR(body->Velocity().y, c.expectedVelocity, 0.2f) << c.gravityScale << " " << c.drag;
    Destroy(&body->GetGameObject());
  }
}

TEST_F(Physics2DTest, ImpulsesChangeVelocityByImpulseOverMass) {
  Physics2D::SetGravity({0, 0});
  auto* body = Ball("Ball", {0, 0})->GetComponent<Rigidbody2D>();
  body->SetMass(2);
  body->AddForce({4, 0}, ForceMode2D::Impulse);
  // The impulse shows before any frame has run: 4 / 2 = 2. The force below adds only 60 / 2 / 60 =
  // 0.5, and only once a step has been taken.
  EXPECT_FLOAT_EQ(body->Velocity().x, 2);
  body->AddForce({60, 0});  // one step of force: a = F / m over 1/60 s
  Frames(1);
  EXPECT_NEAR(body->Velocity().x, 2.5f, 1e-4f);
  body->AddTorque(1, ForceMode2D::Impulse);
  EXPECT_GT(body->AngularVelocity(), 0);
  Frames(30);
  EXPECT_GT(body->GetTransform().EulerAngles().z, 1.0f) << "spin is written back as z rotation";
}

TEST_F(Physics2DTest, ATeleportedTransformMovesTheBodyAndKeepsItsVelocity) {
  Physics2D::SetGravity({0, 0});
  GameObject* ball = Ball("Ball", {0, 0}, {1, 0});
  Frames(1);
  ball->GetTransform().SetPosition({10, 10, 0});
  Frames(1);
  // The new transform is taken over before the step, and the kept velocity of 1 then adds 1/60 in
  // the same frame.
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Position().x, 10 + 1.0f / 60, 1e-4f);
  EXPECT_FLOAT_EQ(ball->GetComponent<Rigidbody2D>()->Position().y, 10);
}

TEST_F(Physics2DTest, ADisabledBodyKeepsItsStateOutsideTheSimulation) {
  auto* body = Ball("Ball", {0, 10}, {0, 0})->GetComponent<Rigidbody2D>();
  Frames(10);
  body->SetEnabled(false);
  const float y = body->GetTransform().Position().y;
  Frames(10);
  EXPECT_EQ(body->GetTransform().Position().y, y);
  body->SetEnabled(true);
  Frames(10);
  EXPECT_LT(body->GetTransform().Position().y, y);
}

TEST_F(Physics2DTest, ARestingBodyFallsAsleepAndWakesOnDemand) {
  Box("Ground", {0, 0}, {10, 1});
  auto* body = Box("Crate", {0, 1}, {1, 1});
  auto* rigidbody = body->AddComponent<Rigidbody2D>();
  // The crate starts exactly on the ground's top at y = 0.5, so four seconds leave it ample time
  // to lie still and fall asleep.
  Frames(240);
  EXPECT_TRUE(rigidbody->IsSleeping());
  rigidbody->WakeUp();
  EXPECT_TRUE(rigidbody->IsAwake());
}

TEST_F(Physics2DTest, ABodyKeptAcrossASceneLoadGoesOnSimulating) {
  Engine().Scenes().AddBuildScene("Level", [](Scene&) {});
  GameObject* ball = Ball("Ball", {0, 10});
  // The mark has to be set before the load, which would otherwise take the ball away with the old
  // scene.
  DontDestroyOnLoad(ball);
  SceneManager::LoadScene("Level");
  Frames(30);
  // Half a second of falling covers about 1.2 units, which brings the ball from 10 to roughly 8.8.
  EXPECT_LT(ball->GetTransform().Position().y, 9);
  DestroyImmediate(ball);
  Frames(1);
}
