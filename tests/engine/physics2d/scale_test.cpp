// A 2D collider follows its object's scale as it changes, as a squashed or stretched body would.
#include <gmock/gmock.h>

#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct ScaledCase {
  const char* name;
  bool colliderOnChild;  // the scaled parent carries the rigidbody, a child the box
};

// Joins the fixture's helpers and journal with the test parameter, so one test body serves both
// collider placements.
class Collider2DScaleTest : public Physics2DTest, public testing::WithParamInterface<ScaledCase> {};

TEST_P(Collider2DScaleTest, AScaledBodyReachesASensorItDidNotAndLetsGoWhenScaledBack) {
  Physics2D::SetGravity({0, 0});
  // The sensor spans y 1.35 to 1.85. The box's top is at 0.5 alone or 1 on the child, and at a y
  // scale of 3 it rises to 1.5 or 3, into the sensor.
  Box("Sensor", {0, 1.6f}, {0.5f, 0.5f}, true)->AddComponent<ContactJournal2D>(journal);
  GameObject* body = GameObject::Create("Body");
  body->AddComponent<Rigidbody2D>();  // dynamic: Box2D lets only those touch a static sensor
  GameObject* shape = body;
  if (GetParam().colliderOnChild) {
    shape = GameObject::Create("Part");
    shape->GetTransform().SetParent(&body->GetTransform(), false);
    shape->GetTransform().SetLocalPosition({0, 0.5f, 0});  // spans 0..1, then 0..3
  }
  shape->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  Frames(5);
  // Stops here if the two already touch, since the enter below would then not come from the
  // scaling.
  ASSERT_THAT(journal, testing::IsEmpty());

  body->GetTransform().SetLocalScale({1, 3, 1});
  Frames(3);
  body->GetTransform().SetLocalScale({1, 1, 1});
  Frames(3);

  // The journal names the collider's object, which is "Part" in the child case and "Body"
  // otherwise.
  const std::string other = shape->GetName();
  EXPECT_THAT(WithoutStays(journal),
              ElementsAre("Sensor TriggerEnter " + other, "Sensor TriggerExit " + other));
}

INSTANTIATE_TEST_SUITE_P(Bodies, Collider2DScaleTest,
                         testing::Values(ScaledCase{"OwnCollider", false},
                                         ScaledCase{"ChildCollider", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Physics2DTest, AScaleTooSmallForAShapeKeepsTheLastGoodOne) {
  Physics2D::SetGravity({0, 0});
  Box("Sensor", {0, 0}, {0.5f, 0.5f}, true)->AddComponent<ContactJournal2D>(journal);
  GameObject* ball = Ball("Ball", {0, 0});
  Frames(3);
  // The scaled radius would be 0.5 * 0 = 0, which is refused with a log line. The ball keeps its
  // earlier circle and goes on touching the sensor, so no exit is written.
  ball->GetTransform().SetLocalScale({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(Log::Contains("a 2D circle collider needs a positive radius"));
  EXPECT_THAT(WithoutStays(journal), ElementsAre("Sensor TriggerEnter Ball"));
}

}  // namespace
