/*
 * Checks that the 2D simulation repeats exactly for a given seed. Run2D builds a whole engine and
 * scene, steps it and returns the final poses as floats; the test compares the memory of two runs
 * and expects a different seed to differ. Scene setup and scripted motion use only the seeded
 * generator and the step number.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/core/Random.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;

namespace {

// A pile of seeded balls and crates tumbling in a box, with a kinematic paddle moved each frame.
std::vector<float> Run2D(std::uint32_t seed, int steps) {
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
    object->GetTransform().SetPosition({Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 8.0f), 0});
    if (i % 2)
      object->AddComponent<CircleCollider2D>()->SetRadius(Random::Range(0.2f, 0.6f));
    else
      object->AddComponent<BoxCollider2D>()->SetSize(
          {Random::Range(0.3f, 1.0f), Random::Range(0.3f, 1.0f)});
    auto* body = object->AddComponent<Rigidbody2D>();
    // How many numbers are drawn per body, and in what order, decides all later bodies, so an
    // extra draw here changes the whole pile.
    body->SetVelocity({Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)});
    bodies.push_back(body);
  }
  GameObject* paddle = GameObject::Create("Paddle");
  paddle->AddComponent<BoxCollider2D>()->SetSize({3, 0.3f});
  paddle->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  for (int step = 0; step < steps; ++step) {
    paddle->GetTransform().SetPosition({4 * std::sin(step * 0.01f), -4, 0});
    // Kicks one body every 500 steps, moving on by one each time, so a long run is stirred again
    // after the pile settles.
    if (step % 500 == 0)
      bodies[step / 500 % bodies.size()]->AddForce({0, 20}, ForceMode2D::Impulse);
    engine.Step();
  }
  std::vector<float> poses;
  for (Rigidbody2D* body : bodies) {
    const Vector3 p = body->GetTransform().Position();
    const Quaternion q = body->GetTransform().Rotation();
    // Seven floats per body, so 40 bodies give 280.
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

}  // namespace

TEST(Physics2DDeterminism, SameSceneInputsAndSeedGiveBitIdenticalPosesOver10000Steps) {
  const auto first = Run2D(7, 10000);
  const auto second = Run2D(7, 10000);
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: 0 and -0 would count as different.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(Run2D(7, 500), Run2D(8, 500)) << "another seed gives another run";
}
