// The autoplay driver's eye on the wave's shapes: what is in sight, and where a shape will be.
#include "app/Autoplay/WaveSightings.h"

#include <gmock/gmock.h>

#include <string>

#include "app/Games/Wave/WaveNames.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kBallRadius = 0.1f;

class WaveSightingsTest : public testing_support::EngineTest {
 protected:
  // A round obstacle one unit across.
  static engine::GameObject& Obstacle(engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create("Obstacle");
    object->SetTag(std::string(Games::Wave::WaveNames::kObstacleTag));
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetShape(engine::SpriteShape::Circle);
    renderer->SetShapeSize({1, 1});
    object->GetTransform().SetPosition(at);
    return *object;
  }
  void Look(int frame) { sightings.Observe(frame * kFrame, 0, 20); }
  bool ForeseenAt(float seconds, engine::Vector2 ball) {
    sightings.Foresee({seconds});
    return sightings.Touches(ball, kBallRadius, 0);
  }

  Autoplay::WaveSightings sightings{Games::Wave::WaveNames::kObstacleTag};
};

// Shapes move on physics steps, and some frames pass with none: the look on such a frame
// must not take a moving shape for one at rest.
TEST_F(WaveSightingsTest, AShapeSeenMovingMovesOnThroughAFrameWithNoPhysicsStep) {
  engine::GameObject& shape = Obstacle({0, 10, 0});
  Look(0);
  shape.GetTransform().SetPosition({0.1f, 10, 0});  // 6 units a second
  Look(1);
  Look(2);
  EXPECT_TRUE(ForeseenAt(0.5f, {3.1f, 10}));
  EXPECT_FALSE(ForeseenAt(0.5f, {0.1f, 10}));
}

TEST_F(WaveSightingsTest, AShapeAtRestIsForeseenWhereItIs) {
  Obstacle({0, 10, 0});
  for (int frame = 0; frame < 3; ++frame) Look(frame);
  EXPECT_TRUE(ForeseenAt(1, {0.5f, 10}));
  EXPECT_FALSE(ForeseenAt(1, {0.7f, 10}));
}

TEST_F(WaveSightingsTest, TellsWhenAShapeComesIntoSightOrGoes) {
  Look(0);
  EXPECT_FALSE(sightings.Changed()) << "nothing seen, nothing changed";
  engine::GameObject& first = Obstacle({0, 5, 0});
  Look(1);
  EXPECT_TRUE(sightings.Changed());
  first.GetTransform().SetPosition({1, 5, 0});
  Look(2);
  EXPECT_FALSE(sightings.Changed()) << "the same shape, moved";
  first.GetTransform().SetPosition({1, 30, 0});
  Obstacle({0, 6, 0});
  Look(3);
  EXPECT_TRUE(sightings.Changed()) << "one out of sight, another in";
}

}  // namespace
