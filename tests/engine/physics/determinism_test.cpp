/*
 * Checks that a simulation repeats bit for bit. Each physics kind supplies a SeededRun that builds
 * its own engine from a seed, fills a scene with random draws, steps it with scripted motion and
 * flattens the final poses into floats. The typed test runs it twice with one seed and compares
 * the raw memory, then compares shorter runs of two seeds. Any input that does not come from the
 * seed or the step number would break the match.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "engine/core/Random.h"
#include "tests/engine/physics/PhysicsKinds.h"

using namespace engine;

// A pile of seeded balls and crates tumbling in a box, with a kinematic paddle moved each frame.
std::vector<float> Physics2DKind::SeededRun(std::uint32_t seed, int steps) {
  EngineOptions options;
  options.seed = seed;
  Engine engine(options);
  engine.GetTime().fixedDeltaTime = 1.0f / 60.0f;
  auto wall = [](Vector2 at, Vector2 size) {
    GameObject* object = GameObject::Create("Wall");
    object->GetTransform().SetPosition({at.x, at.y, 0});
    object->AddComponent<BoxCollider2D>()->SetSize(size);
  };
  wall({0, -6}, {12, 1});
  wall({-6, 0}, {1, 12});
  wall({6, 0}, {1, 12});
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 40; ++i) {
    GameObject* object = GameObject::Create("Body");
    // Draws inside braces are evaluated left to right, so x takes the first number and y the
    // second. Plain function arguments have no such fixed order and could change the scene between
    // compilers.
    object->GetTransform().SetPosition({Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 8.0f), 0});
    if (i % 2)
      object->AddComponent<CircleCollider2D>()->SetRadius(Random::Range(0.2f, 0.6f));
    else
      object->AddComponent<BoxCollider2D>()->SetSize(
          {Random::Range(0.3f, 1.0f), Random::Range(0.3f, 1.0f)});
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetVelocity({Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)});
    bodies.push_back(body);
  }
  GameObject* paddle = GameObject::Create("Paddle");
  paddle->AddComponent<BoxCollider2D>()->SetSize({3, 0.3f});
  paddle->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  for (int step = 0; step < steps; ++step) {
    // The paddle's place depends on the step number alone, not on elapsed time, so both runs move
    // it alike.
    paddle->GetTransform().SetPosition({4 * std::sin(step * 0.01f), -4, 0});
    // Step 0 kicks body 0, step 500 body 1 and step 9500 body 19; the modulo wraps back to body 0
    // at step 20000.
    if (step % 500 == 0)
      bodies[step / 500 % bodies.size()]->AddForce({0, 20}, ForceMode2D::Impulse);
    engine.Step();
  }
  std::vector<float> poses;
  for (Rigidbody2D* body : bodies) {
    const Vector3 p = body->GetTransform().Position();
    const Quaternion q = body->GetTransform().Rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

// Seeded balls bouncing down a ring of mesh sectors on a turning kinematic tower.
std::vector<float> Physics3DKind::SeededRun(std::uint32_t seed, int steps) {
  EngineOptions options;
  options.seed = seed;
  Engine engine(options);
  engine.GetTime().fixedDeltaTime = 1.0f / 60.0f;
  Physics::SetGravity({0, -30, 0});
  GameObject* tower = GameObject::Create("Tower");
  for (int layer = 0; layer < 4; ++layer) {
    GameObject* piece = GameObject::Create("Piece");
    piece->GetTransform().SetParent(&tower->GetTransform());
    piece->GetTransform().SetLocalPosition({0, -3.0f * layer, 0});
    // Each sector covers 300 degrees and leaves a 60 degree gap, turned by 90 per layer: layer 1
    // spans 90 to 390.
    piece->AddComponent<MeshCollider>()->SetMesh(
        RingSectorMesh(1, 4, 0.3f, 90.0f * layer, 90.0f * layer + 300));
  }
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < 20; ++i) {
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition(
        {Random::Range(-3.0f, 3.0f), Random::Range(2.0f, 6.0f), Random::Range(-3.0f, 3.0f)});
    ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
    balls.push_back(ball->AddComponent<Rigidbody>());
  }
  for (int step = 0; step < steps; ++step) {
    tower->GetTransform().SetEulerAngles({0, step * 0.5f, 0});
    for (Rigidbody* ball : balls) {
      // The lowest ring sits at y = -9, so a ball below -12 has left the tower and is dropped in
      // again from the top. This draws from the seeded generator during the run, so the order in
      // which balls are visited is part of the result.
      if (ball->GetTransform().Position().y < -12) {
        ball->GetTransform().SetPosition(
            {Random::Range(-3.0f, 3.0f), 6, Random::Range(-3.0f, 3.0f)});
        ball->SetVelocity({0, 0, 0});
      }
    }
    engine.Step();
  }
  std::vector<float> poses;
  for (Rigidbody* ball : balls) {
    const Vector3 p = ball->GetTransform().Position();
    const Quaternion q = ball->GetTransform().Rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

// Each run makes its own engine, so the fixture's engine steps aside first.
TYPED_TEST(PhysicsTest, SameSceneInputsAndSeedGiveBitIdenticalPosesOver10000Steps) {
  this->engine_.reset();
  const auto first = TypeParam::SeededRun(7, 10000);
  const auto second = TypeParam::SeededRun(7, 10000);
  // The sizes must match before memcmp, which reads the first run's length from both buffers.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(TypeParam::SeededRun(7, 500), TypeParam::SeededRun(8, 500))
      << "another seed gives another run";
}
