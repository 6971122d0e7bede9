/*
 * Runs one simulation twice with the same seed and demands the same final poses down to the last
 * bit. Each run builds its own engine, so no state carries over, and hands back the balls'
 * positions and rotations as one flat list of floats for comparison.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/core/Random.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;

namespace {

// Seeded balls bouncing down a ring of mesh sectors on a turning kinematic tower.
std::vector<float> Run3D(std::uint32_t seed, int steps) {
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
    // Each ring covers 300 degrees and leaves a gap of 60, turned by 90 from layer to layer, so a
    // ball cannot drop straight through the gaps.
    piece->AddComponent<MeshCollider>()->SetMesh(
        RingSectorMesh(1, 4, 0.3f, 90.0f * layer, 90.0f * layer + 300));
  }
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < 20; ++i) {
    GameObject* ball = GameObject::Create("Ball");
    // Braces evaluate their elements left to right, so the random draws come in a fixed order.
    ball->GetTransform().SetPosition(
        {Random::Range(-3.0f, 3.0f), Random::Range(2.0f, 6.0f), Random::Range(-3.0f, 3.0f)});
    ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
    balls.push_back(ball->AddComponent<Rigidbody>());
  }
  for (int step = 0; step < steps; ++step) {
    tower->GetTransform().SetEulerAngles({0, step * 0.5f, 0});
    for (Rigidbody* ball : balls) {
      // The lowest layer is at y -9, so a ball below -12 has left the tower and is put back on
      // top.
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

}  // namespace

TEST(Physics3DDeterminism, SameSceneInputsAndSeedGiveBitIdenticalPosesOver10000Steps) {
  const auto first = Run3D(7, 10000);
  const auto second = Run3D(7, 10000);
  ASSERT_EQ(first.size(), second.size());
  // Compares bytes, since float equality would let 0 and -0 pass as the same.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(Run3D(7, 500), Run3D(8, 500)) << "another seed gives another run";
}
