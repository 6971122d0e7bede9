// A collider follows its object's scale as it changes, as a squashed or stretched body would.
#include <gmock/gmock.h>

#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// One way of attaching the box to the scaled body; the test below runs once for each.
struct ScaledCase {
  const char* name;
  bool colliderOnChild;  // the scaled parent carries the rigidbody, a child the box
};

class ColliderScaleTest : public Physics3DTest, public testing::WithParamInterface<ScaledCase> {};

TEST_P(ColliderScaleTest, AScaledBodyReachesASensorItDidNotAndLetsGoWhenScaledBack) {
  Physics::SetGravity({0, 0, 0});
  // Spans y 1.35 to 1.85. The body's own box reaches 0.5 and, at three times the height, 1.5; the
  // child's reaches 1 and then 3. So just the scaled shape meets it.
  Box("Sensor", {0, 1.6f, 0}, {0.5f, 0.5f, 0.5f}, true)->AddComponent<ContactJournal3D>(journal);
  GameObject* body = GameObject::Create("Body");
  body->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* shape = body;
  if (GetParam().colliderOnChild) {
    shape = GameObject::Create("Part");
    shape->GetTransform().SetParent(&body->GetTransform(), false);
    shape->GetTransform().SetLocalPosition({0, 0.5f, 0});  // spans 0..1, then 0..3
  }
  shape->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  Frames(5);
  ASSERT_THAT(journal, testing::IsEmpty());

  body->GetTransform().SetLocalScale({1, 3, 1});
  Frames(3);
  body->GetTransform().SetLocalScale({1, 1, 1});
  Frames(3);

  // The journal names the object holding the collider, so the child case expects "Part", not
  // "Body".
  const std::string other = shape->GetName();
  EXPECT_THAT(WithoutStays(journal),
              ElementsAre("Sensor TriggerEnter " + other, "Sensor TriggerExit " + other));
}

// The case name becomes the end of the test's name, where GoogleTest accepts letters and digits,
// so it has no spaces.
INSTANTIATE_TEST_SUITE_P(Bodies, ColliderScaleTest,
                         testing::Values(ScaledCase{"OwnCollider", false},
                                         ScaledCase{"ChildCollider", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Physics3DTest, AScaleTooSmallForAShapeKeepsTheLastGoodOne) {
  Physics::SetGravity({0, 0, 0});
  Box("Sensor", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true)->AddComponent<ContactJournal3D>(journal);
  GameObject* ball = Ball("Ball", {0, 0, 0});
  ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(3);
  // Scales the radius to 0, which is refused with a log line. The ball keeps its earlier sphere,
  // and so no exit is reported.
  ball->GetTransform().SetLocalScale({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(Log::Contains("a sphere collider needs a positive radius"));
  EXPECT_THAT(WithoutStays(journal), ElementsAre("Sensor TriggerEnter Ball"));
}

}  // namespace
