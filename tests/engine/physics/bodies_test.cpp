/*
 * Steps a scene in each physics kind and reads transforms back, to show that moving a kinematic
 * body's transform shoves a dynamic ball and that a zero time scale holds it still until the scale
 * returns to 1.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsKinds.h"

using namespace engine;

TYPED_TEST(PhysicsTest, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
  TypeParam::SwitchOffGravity();
  GameObject* pusher = this->Box("Pusher", {0, 0, 0}, {1, 1, 1});
  auto* pushing = pusher->AddComponent<typename TypeParam::Body>();
  TypeParam::MakeKinematic(*pushing);
  GameObject* ball = this->Ball("Ball", {1.5f, 0, 0});
  for (int i = 1; i <= 30; ++i) {
    pusher->GetTransform().SetPosition({i * 0.1f, 0, 0});
    this->Frames(1);
  }
  EXPECT_FLOAT_EQ(pusher->GetTransform().Position().x, 3);
  // The pusher ends at x = 3 with its front face at 3.5, so a ball beyond 3.4 has been carried
  // ahead of it.
  EXPECT_GT(ball->GetTransform().Position().x, 3.4f);
  if constexpr (TypeParam::kMovedKinematicKeepsItsVelocity) {
    EXPECT_FLOAT_EQ(pushing->Velocity().x, 0) << "its own velocity is kept";
  }
}

TYPED_TEST(PhysicsTest, TimeScaleZeroStopsMotion) {
  GameObject* ball = this->Ball("Ball", {0, 10, 0}, {3, 0, 0});
  this->Frames(5);
  const Vector3 before = ball->GetTransform().Position();
  Time::SetTimeScale(0);
  this->Frames(60);
  EXPECT_EQ(ball->GetTransform().Position(), before);
  Time::SetTimeScale(1);
  this->Frames(5);
  EXPECT_NE(ball->GetTransform().Position(), before);
}
