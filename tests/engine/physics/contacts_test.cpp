/*
 * Lets balls touch trigger boxes in each physics kind and checks the lines that journal components
 * on those objects append to the fixture's shared journal.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsKinds.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TYPED_TEST(PhysicsTest, SensorCrossedByAThrownBodyReportsEnterThenExitOnce) {
  using Journal = typename TypeParam::Journal;
  TypeParam::SwitchOffGravity();
  this->Box("Sensor", {0, 0, 0}, {1, 4, 4}, true)->template AddComponent<Journal>(this->journal);
  this->Ball("Ball", {-5, 0, 0}, {10, 0, 0})->template AddComponent<Journal>(this->journal);
  // At speed 10 from x = -5 the ball passes the 1 wide sensor after about half a second, so the
  // run covers both the enter and the exit.
  this->Frames(120);
  EXPECT_THAT(WithoutStays(this->journal),
              ElementsAre("Sensor TriggerEnter Ball", "Ball TriggerEnter Sensor",
                          "Sensor TriggerExit Ball", "Ball TriggerExit Sensor"));
  EXPECT_THAT(this->journal, Contains("Sensor TriggerStay Ball"));
}

TYPED_TEST(PhysicsTest, TriggerContactsStopOnceTheColliderIsRemoved) {
  GameObject* sensor = this->Box("Sensor", {0, 0, 0}, {4, 4, 4}, true);
  sensor->AddComponent<typename TypeParam::Journal>(this->journal);
  TypeParam::Weightless(this->BodyOf(*this->Ball("Ball", {0, 0, 0})));
  this->Frames(5);
  ASSERT_THAT(this->journal, Contains("Sensor TriggerStay Ball"));
  Destroy(sensor->GetComponent<typename TypeParam::BoxShape>());
  // Whatever the removal frame itself writes is cleared afterwards, so only hooks from later
  // frames could fail the check.
  this->Frames(1);
  this->journal.clear();
  this->Frames(10);
  EXPECT_THAT(this->journal, IsEmpty()) << "no exit and no more stays";
}
