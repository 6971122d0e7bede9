// A collider follows its object's scale as it changes, as a squashed or stretched body would.
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsKinds.h"

using namespace engine;
using testing::ElementsAre;

// The unit box reaches y = 0.5 and the sensor starts at 1.6 - 0.25 = 1.35, so they are apart. At a
// y scale of 3 the box reaches 1.5 and overlaps by 0.15; back at 1 it lets go.
TYPED_TEST(PhysicsTest, AScaledBodyReachesASensorItDidNotAndLetsGoWhenScaledBack) {
  using Journal = typename TypeParam::Journal;
  // The scaled parent carries the rigidbody; the box sits on it or on a child of it.
  for (const bool colliderOnChild : {false, true}) {
    SCOPED_TRACE(colliderOnChild ? "ChildCollider" : "OwnCollider");
    this->RestartEngine();
    this->Engine().GetTime().fixedDeltaTime = 1.0f / 60.0f;
    // The journal belongs to the fixture and not to the engine, so lines from the first pass would
    // otherwise remain in the second.
    this->journal.clear();
    TypeParam::SwitchOffGravity();
    this->Box("Sensor", {0, 1.6f, 0}, {0.5f, 0.5f, 0.5f}, true)
        ->template AddComponent<Journal>(this->journal);
    GameObject* body = GameObject::Create("Body");
    TypeParam::MakeScalable(*body->AddComponent<typename TypeParam::Body>());
    GameObject* shape = body;
    if (colliderOnChild) {
      shape = GameObject::Create("Part");
      shape->GetTransform().SetParent(&body->GetTransform(), false);
      shape->GetTransform().SetLocalPosition({0, 0.5f, 0});  // spans 0..1, then 0..3
    }
    TypeParam::SetBoxSize(*shape->AddComponent<typename TypeParam::BoxShape>(), {1, 1, 1});
    this->Frames(5);
    ASSERT_THAT(this->journal, testing::IsEmpty());

    body->GetTransform().SetLocalScale({1, 3, 1});
    this->Frames(3);
    body->GetTransform().SetLocalScale({1, 1, 1});
    this->Frames(3);

    // Hooks name the object that holds the collider, so the child case expects "Part" although the
    // rigidbody is on "Body".
    const std::string other = shape->GetName();
    EXPECT_THAT(WithoutStays(this->journal),
                ElementsAre("Sensor TriggerEnter " + other, "Sensor TriggerExit " + other));
  }
}

TYPED_TEST(PhysicsTest, AScaleTooSmallForAShapeKeepsTheLastGoodOne) {
  TypeParam::SwitchOffGravity();
  this->Box("Sensor", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true)
      ->template AddComponent<typename TypeParam::Journal>(this->journal);
  GameObject* ball = this->Ball("Ball", {0, 0, 0});
  TypeParam::MakeScalable(this->BodyOf(*ball));
  this->Frames(3);
  // A zero scale leaves the circle no radius. The refusal is logged and the former shape stays in
  // contact, which is why no exit follows the enter.
  ball->GetTransform().SetLocalScale({0, 0, 0});
  this->Frames(3);
  EXPECT_TRUE(Log::Contains(TypeParam::kTooSmallCircle));
  EXPECT_THAT(WithoutStays(this->journal), ElementsAre("Sensor TriggerEnter Ball"));
}
